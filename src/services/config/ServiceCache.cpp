/*
 * Moves an unreadable cache file out of the way and logs its state, so that a bad file never stops
 * the caller.
 */
#include "services/config/ServiceCache.h"

namespace zibbo::ServiceCache {

void SetAside(const std::filesystem::path& file, std::string_view what, std::string_view why) {
    std::error_code unknown;
    // The size is taken before the move, while the file is still at this path. The error code
    // keeps a failed query from throwing, and such a file is not called empty.
    const bool isEmpty = std::filesystem::file_size(file, unknown) == 0 && !unknown;
    // A reason given by the caller wins over the size; without one, an empty file is told apart
    // from a damaged one.
    const std::string state = !why.empty() ? fmt::format("cannot be read ({})", why)
                              : isEmpty    ? std::string("is empty")
                                           : std::string("is damaged");
    try {
        const std::filesystem::path aside = Files::SetAside(file);
        Log::Warning(
            "The copy of {} that the game keeps, {}, {}, and was moved to {}; the game fetches it again at its "
            "next start online",
            what, file.string(), state, aside.string());
    } catch (const std::system_error& error) {
        // Read as none all the same, and tried again at its next reading.
        Log::Warning("The copy of {} that the game keeps, {}, {}, and could not be moved aside: {}", what,
                     file.string(), state, error.what());
    }
}

}  // namespace zibbo::ServiceCache
