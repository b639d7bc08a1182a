/*
 * Sends each line to the log's sinks, keeps the latest errors for TakeErrors, and then tells the
 * listeners. Everything goes through Write and one shared State, which is made at first use.
 * Failures in the log's own file or in a listener are reported as text and do not reach whoever
 * was logging.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <system_error>

#include "engine/async/Signal.h"

namespace engine {
namespace {

constexpr std::size_t ERRORS_KEPT = 200;
constexpr std::size_t LONGEST_FILE = std::size_t{1} << 20;

/// The logging library's sentence ends with the system's, such as "No space left on device".
std::string InOurWords(const std::string& problem) {
    // Only the text of the failure arrives here, so it is compared with the system's wording for a
    // full disk and for a used-up quota.
    const bool full = problem.ends_with(std::generic_category().message(ENOSPC)) ||
                      problem.ends_with(std::generic_category().message(EDQUOT));
    return full ? "the disk is full" : problem;
}

struct State {
    State() {
        logger.set_pattern("%l: %v");
        // Write uses no level below info, so every line is flushed at once and is not left in a
        // buffer if the game crashes.
        logger.flush_on(spdlog::level::info);
        logger.set_error_handler(SayOnceThatTheFileFails);
    }

    /// The log's file fails at every line once the disk is full. That is said once, in the game's own words; the
    /// lines still reach the standard error.
    static void SayOnceThatTheFileFails(const std::string& problem) {
        static bool said = false;
        // `exchange` gives back the old value, so only the first failure finds false and prints.
        // It prints to stderr directly, without going back through the logger that failed.
        if (!std::exchange(said, true)) {
            std::fprintf(stderr, "warning: The log cannot be written to its file: %s\n", InOurWords(problem).c_str());
        }
    }

    spdlog::logger logger{"zibbo", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::deque<std::string> errors;
    Signal<Log::Level, std::string> onLine;
    bool raising = false;
};

/// Never destroyed: destructors of other statics may still log.
State& TheLog() {
    static auto* const state = new State;
    return *state;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    State& state = TheLog();
    // In the order of Level, whose value is the index; the two must change together.
    constexpr std::array LEVELS{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // The text is passed as an argument, so braces in it are not taken for a format.
    state.logger.log(LEVELS.at(static_cast<int>(level)), "{}", text);
    if (level == Level::Error) {
        state.errors.emplace_back(text);
        if (state.errors.size() > ERRORS_KEPT) {
            state.errors.pop_front();
        }
    }
    // A listener may log too. Its line comes back here with `raising` set, so it is written and
    // kept but not announced, which would otherwise recurse without end.
    if (!std::exchange(state.raising, true)) {
        try {
            state.onLine(level, std::string(text));
        } catch (...) {
            // Logged while `raising` is still set, so the listener that failed is not called again
            // for its own failure.
            CurrentException("a listener of the log");
        }
        state.raising = false;
    }
}

void Log::CurrentException(std::string_view place) {
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block; with none in flight the program terminates.
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", place, error.what());
    } catch (...) {
        Error("{}: unknown exception", place);
    }
}

void Log::AlsoTo(const std::filesystem::path& file) {
    try {
        // With 0 old files to keep, a log that reaches the limit of 1 MiB starts again from empty.
        // If the file cannot be opened, the exception comes before the sink is added, and the
        // warning still reaches the others.
        TheLog().logger.sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, LONGEST_FILE, 0));
    } catch (const spdlog::spdlog_ex& error) {
        Warning("The log cannot be written to {}: {}", file.string(), InOurWords(error.what()));
    }
}

std::vector<std::string> Log::TakeErrors() {
    const std::deque<std::string> taken = std::exchange(TheLog().errors, {});
    return {taken.begin(), taken.end()};
}

Signal<Log::Level, std::string>& Log::OnLine() {
    return TheLog().onLine;
}

}  // namespace engine
