#pragma once

#include "services/consent/InfiniteScrollingDateItem.h"

namespace zibbo {

/// Picks a date of the last hundred years on three wheels, which start on today.
class InfiniteScrollingDatePicker : public Component {
public:
    Signal<> OnBeginSelect;
    /// When the last moving wheel has settled: only then do the wheels show the date that is selected.
    Signal<> OnEndSelect;

    Date SelectedDate() const { return {year, month, day}; }

protected:
    void OnCreate() override;

private:
    void CreateDays();
    void OnWheelSettled();

    Ref<InfiniteScrollingDateItem> dayComponent;
    Ref<InfiniteScrollingDateItem> monthComponent;
    Ref<InfiniteScrollingDateItem> yearComponent;
    int day = Calendar::Today().day;
    int month = Calendar::Today().month;
    int year = Calendar::Today().year;
    FIELDS(dayComponent, monthComponent, yearComponent, day, month, year)
};

}  // namespace zibbo
