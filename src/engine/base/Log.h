#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class... Args>
class Signal;

/// The game's log: standard error, and a file once one is given. A lone text is written as it stands.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Write(Level level, std::string_view text);
    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// Logs the exception being handled as an error of `place`.
    static void CurrentException(std::string_view place);

    static void AlsoTo(const std::filesystem::path& file);
    /// The most recent error lines since the last call.
    static std::vector<std::string> TakeErrors();
    /// Raised for each line, except those that its own listeners write.
    static Signal<Level, std::string>& OnLine();
};

}  // namespace engine
