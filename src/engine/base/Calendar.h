#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

/// A reading of a wall clock and calendar. Months and days count from 1.
struct Date {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    /// Reads what `ToString` writes.
    static std::optional<Date> Parse(std::string_view text);
    /// "2026-01-05T10:00:00".
    std::string ToString() const;
    auto operator<=>(const Date&) const = default;
};

/// The date and time of day: the machine's, unless it has been set.
namespace Calendar {

Moment Now();
/// Milliseconds since 1970-01-01 UTC.
std::int64_t NowMilliseconds();
Date Today();

Date ToLocal(Moment moment);
Date ToUtc(Moment moment);
Moment FromLocal(const Date& date);
int DaysInMonth(int year, int month);

/// From now on the calendar starts at `moment` and follows the frame clock.
void Set(Moment moment);
/// Back to the system's clock.
void Reset();

}  // namespace Calendar
}  // namespace engine
