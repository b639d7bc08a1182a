#pragma once

#include "core/Game.h"
#include "services/economy/CancellationTokenHelper.h"

namespace zibbo {

namespace Utils {

/// Repeats a read once, after the pause that a rate limit asked for. Nothing when that is too long, or the read fails.
template <class T>
Task<std::optional<T>> RetryEconomyFunction(std::function<Task<T>()> functionToRetry, int retryAfterSeconds) {
    constexpr int LONGEST_PAUSE = 60;
    if (retryAfterSeconds > LONGEST_PAUSE) {
        Log::Info(
            "Economy returned a rate limit exception with an extended Retry After time of {} seconds. Suggest manually "
            "retrying at a later time.",
            retryAfterSeconds);
        co_return std::nullopt;
    }
    Log::Info("Economy returned a rate limit exception. Retrying after {} seconds", retryAfterSeconds);
    const CancellationTokenHelper cancellation;
    try {
        co_await Delay(std::chrono::seconds(retryAfterSeconds));
        T result = co_await functionToRetry();
        if (!cancellation.cancellationToken().stop_requested()) {
            Log::Info("Economy retry successfully completed");
            co_return result;
        }
    } catch (const std::exception&) {
        Log::CurrentException("RetryEconomyFunction");
    }
    co_return std::nullopt;
}

/// The ten seconds into which the time since `startTime` falls.
inline std::string GetElapsedTimeRange(Moment startTime) {
    constexpr std::chrono::seconds BAND{10};
    const auto elapsed = Calendar::Now() - startTime;
    const std::chrono::seconds lower = elapsed / BAND * BAND;
    return elapsed < 0s ? "N/A" : fmt::format("[{}, {}) seconds", lower.count(), (lower + BAND).count());
}

}  // namespace Utils

}  // namespace zibbo
