/*
 * Tells the date and time from one of two clocks and converts between moments and calendar
 * readings. Now reads the system clock until Set stores an epoch, and from then on adds the frame
 * clock to that epoch; Today and NowMilliseconds build on Now and so follow the same choice. The
 * epoch is shared by the whole program until Reset clears it.
 */
#include "engine/base/Calendar.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/base/Time.h"

namespace engine {
namespace {

using std::chrono::milliseconds;

constexpr int TM_FIRST_YEAR = 1900;

/// When the calendar has been set: its reading at frame-clock time 0.
std::optional<Moment> epoch;

milliseconds FrameClock() {
    return std::chrono::round<milliseconds>(std::chrono::duration<double>(Time::Real()));
}

Date FromParts(const std::tm& parts) {
    return {parts.tm_year + TM_FIRST_YEAR, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

Date Split(Moment moment, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // Rounds down and not towards zero, so half a second before 1970 reads 23:59:59 and not
    // 00:00:00.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm parts{};
    convert(&seconds, &parts);
    return FromParts(parts);
}

}  // namespace

std::optional<Date> Date::Parse(std::string_view text) {
    // strptime needs a closing zero, which a string_view does not promise.
    const std::string terminated(text);
    std::tm parts{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // The end is null when the text does not match, and short of the closing zero when something
    // follows, as in "2026-01-05T10:00:00Z".
    return end && *end == 0 ? std::optional(FromParts(parts)) : std::nullopt;
}

std::string Date::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

namespace Calendar {

Moment Now() {
    return epoch ? *epoch + FrameClock() : std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}
std::int64_t NowMilliseconds() {
    return Now().time_since_epoch().count();
}
Date Today() {
    return ToLocal(Now());
}
Date ToLocal(Moment moment) {
    return Split(moment, &localtime_r);
}
Date ToUtc(Moment moment) {
    return Split(moment, &gmtime_r);
}

Moment FromLocal(const Date& date) {
    std::tm parts{};
    parts.tm_year = date.year - TM_FIRST_YEAR;
    parts.tm_mon = date.month - 1;
    parts.tm_mday = date.day;
    parts.tm_hour = date.hour;
    parts.tm_min = date.minute;
    parts.tm_sec = date.second;
    // Lets mktime find out whether summer time holds on that date. It also carries over fields
    // that are out of range: January 32 becomes February 1.
    parts.tm_isdst = -1;
    return Moment(std::chrono::seconds(std::mktime(&parts)));
}

int DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

void Set(Moment moment) {
    // Set to 10:00:00 when the frame clock is at 5 s, the epoch is 09:59:55; 3 s later Now gives
    // 09:59:55 + 8 s = 10:00:03.
    epoch = moment - FrameClock();
}

void Reset() {
    epoch.reset();
}

}  // namespace Calendar
}  // namespace engine
