/*
 * Asks for a birth date in two steps and answers the request with the age in whole years. The
 * first confirmation swaps the introduction for the date wheels; the second completes the request
 * and closes the pop-up. While the wheels turn, the button is locked.
 */
#include "services/consent/UiPopUpUserAge.h"

namespace zibbo {

COMPONENT(UiPopUpUserAge)

int AgeInYears(const Date& birth, const Date& today) {
    // Someone born on 29 February has their birthday on the 28th in other years.
    const Date birthday{today.year, birth.month, std::min(birth.day, Calendar::DaysInMonth(today.year, birth.month))};
    // Takes a year off until the birthday has come: born on 15 June 2010, someone is 13 on 14 June
    // 2024 and 14 the day after.
    return today.year - birth.year - (today < birthday ? 1 : 0);
}

void UiPopUpUserAge::OpneAskAge(CompletionSource<int> request) {
    taskCompletionInputAge = std::move(request);
    Enable();
}

void UiPopUpUserAge::OnEnable() {
    ShowStep(true);
    infiniteScrollingDatePicker->OnBeginSelect.Add(this, [this] { btnConfirm->SetInteractable(false); });
    infiniteScrollingDatePicker->OnEndSelect.Add(this, [this] { btnConfirm->SetInteractable(true); });
    btnConfirm->onClick.Add(this, &UiPopUpUserAge::OnConfirmAge);
}

void UiPopUpUserAge::OnDisable() {
    // Undoes what OnEnable added, or a pop-up opened twice would handle one press twice.
    infiniteScrollingDatePicker->OnBeginSelect.RemoveAll(this);
    infiniteScrollingDatePicker->OnEndSelect.RemoveAll(this);
    btnConfirm->onClick.Remove(this, &UiPopUpUserAge::OnConfirmAge);
}

void UiPopUpUserAge::OnConfirmAge() {
    if (init) {
        ShowStep(false);
        return;
    }
    taskCompletionInputAge.SetResult(AgeInYears(infiniteScrollingDatePicker->SelectedDate(), Calendar::Today()));
    Disable();
}

void UiPopUpUserAge::ShowStep(bool first) {
    init = first;
    // The second step starts with the button locked, and a wheel has to be turned and settle
    // before it opens.
    btnConfirm->SetInteractable(first);
    for (const Ref<Node>& part : initalActivedGO) {
        part->SetActive(first);
    }
    for (const Ref<Node>& part : pickedAgeActivedGO) {
        part->SetActive(!first);
    }
}

}  // namespace zibbo
