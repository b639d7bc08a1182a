/*
 * Joins three wheels into one date. A wheel that settles reports its index, which becomes a day,
 * month or year; a new month or year also rebuilds the day wheel, since the number of days may
 * differ. The start of any wheel's selection is passed on at once, but the end only when all three
 * are at rest.
 */
#include "services/consent/InfiniteScrollingDatePicker.h"

namespace zibbo {
namespace {

constexpr int YEARS = 100;
constexpr int MONTHS = 12;

// Counts from `first` in steps that may be negative: 2024, 100 and -1 give the years 2024 down to
// 1925.
std::vector<std::string> Numbers(int first, int count, int step) {
    std::vector<std::string> numbers;
    for (int index = 0; index < count; ++index) {
        numbers.push_back(std::to_string(first + index * step));
    }
    return numbers;
}

}  // namespace

COMPONENT(InfiniteScrollingDatePicker)

void InfiniteScrollingDatePicker::OnCreate() {
    const int thisYear = Calendar::Today().year;
    dayComponent->OnSelectIndex.Add(this, [this](int index) { day = index + 1; });
    monthComponent->OnSelectIndex.Add(this, [this](int index) {
        month = index + 1;
        CreateDays();
    });
    yearComponent->OnSelectIndex.Add(this, [this, thisYear](int index) {
        // The year wheel runs backwards from this year, so index 0 is this year and index 10 is
        // ten years ago.
        year = thisYear - index;
        CreateDays();
    });
    for (const auto& wheel : {dayComponent, monthComponent, yearComponent}) {
        wheel->OnBeginSelect.Add(this, [this] { OnBeginSelect(); });
        wheel->OnEndSelect.Add(this, &InfiniteScrollingDatePicker::OnWheelSettled);
    }
    yearComponent->Createitems(Numbers(thisYear, YEARS, -1), thisYear - year);
    monthComponent->Createitems(Numbers(1, MONTHS, 1), month - 1);
    CreateDays();
}

void InfiniteScrollingDatePicker::CreateDays() {
    const int count = Calendar::DaysInMonth(year, month);
    // Keeps the date valid when the month gets shorter: the 31st becomes the 30th in April.
    day = std::min(day, count);
    // A day wheel that is still turning is left to pick for itself.
    dayComponent->Createitems(Numbers(1, count, 1), dayComponent->IsSettled() ? day - 1 : 0);
}

void InfiniteScrollingDatePicker::OnWheelSettled() {
    // Runs as each wheel settles; while another is still moving, its own end will bring the call
    // that passes.
    if (dayComponent->IsSettled() && monthComponent->IsSettled() && yearComponent->IsSettled()) {
        OnEndSelect();
    }
}

}  // namespace zibbo
