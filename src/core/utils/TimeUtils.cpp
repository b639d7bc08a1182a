/*
 * Works in local wall-clock time to the millisecond. `Now` builds the current reading, and the
 * offsets and the comparison start from it.
 */
#include "core/utils/TimeUtils.h"

#include "core/Game.h"

namespace zibbo {

namespace {

DateTime FromNow(std::chrono::duration<double> time) {
    // Rounds to the nearest millisecond, so 1.2346 seconds adds 1235 ms.
    return TimeUtils::Now() + std::chrono::round<std::chrono::milliseconds>(time);
}

}  // namespace

DateTime TimeUtils::Now() {
    using namespace std::chrono;
    const Moment now = Calendar::Now();
    const Date date = Calendar::ToLocal(now);
    const local_days midnight{year(date.year) / date.month / date.day};
    // The local date is read down to whole seconds, so the fraction comes from the moment itself:
    // 345 ms for a time ending in 12.345 s.
    return midnight + hours(date.hour) + minutes(date.minute) + seconds(date.second) + (now - floor<seconds>(now));
}

DateTime TimeUtils::MinutsToNowDateTime(double minuts) {
    return FromNow(minuts * 1min);
}

DateTime TimeUtils::SecondsToNowDateTime(double seconds) {
    return FromNow(seconds * 1s);
}

std::int64_t TimeUtils::GetMiliseconds(DateTime dateTime) {
    return dateTime.time_since_epoch().count();
}

DateTime TimeUtils::MilisecondsToDateTime(std::int64_t milliseconds) {
    return DateTime(std::chrono::milliseconds(milliseconds));
}

bool TimeUtils::LessThanNow(DateTime dateTime) {
    return dateTime < Now();
}

}  // namespace zibbo
