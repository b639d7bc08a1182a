/*
 * Walks the pattern from one closing brace to the next and swaps each known name for its printed
 * argument.
 */
#include "engine/locale/TextArguments.h"

namespace engine {

std::string TextArguments::Format(std::string_view pattern) const {
    std::string text;
    for (size_t close = pattern.find('}'); close != std::string_view::npos; close = pattern.find('}')) {
        // The nearest opening brace counts: "{a {b}" looks up "b" and keeps "{a " as text.
        const size_t open = pattern.rfind('{', close);
        const auto argument =
            open == std::string_view::npos ? values.end() : values.find(pattern.substr(open + 1, close - open - 1));
        if (argument == values.end()) {
            text += pattern.substr(0, close + 1);
        } else {
            text += pattern.substr(0, open);
            text += argument->second.Print();
        }
        // Printed values are not scanned again, so they may contain braces.
        pattern.remove_prefix(close + 1);
    }
    return text += pattern;
}

}  // namespace engine
