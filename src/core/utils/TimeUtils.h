#pragma once

#include <chrono>
#include <cstdint>

namespace zibbo {

/// A reading of the local wall clock, with no time zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

namespace TimeUtils {

DateTime Now();
DateTime MinutsToNowDateTime(double minuts);
DateTime SecondsToNowDateTime(double seconds);
/// Counted from 1970-01-01 00:00 on the same wall clock.
std::int64_t GetMiliseconds(DateTime dateTime);
DateTime MilisecondsToDateTime(std::int64_t milliseconds);
bool LessThanNow(DateTime dateTime);

}  // namespace TimeUtils

}  // namespace zibbo
