/*
 * Splits a version text at its dots into numbers and checks their count and sign.
 */
#include "services/config/Version.h"

#include "core/Game.h"
#include "core/utils/TextUtils.h"

namespace zibbo {

Version ParseVersion(std::string_view text) {
    Version version;
    // The bound includes the text's end, so a trailing dot yields one more, empty piece. For
    // \"1.10\" the pieces start at 0 and 2, and the next start, 5, ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        version.push_back(TextUtils::ParseInt(text.substr(start, end - start)));
        start = end + 1;
    }
    if (version.size() < 2 || version.size() > 4 || std::ranges::min(version) < 0) {
        throw std::invalid_argument(fmt::format("'{}' is not a version", text));
    }
    return version;
}

}  // namespace zibbo
