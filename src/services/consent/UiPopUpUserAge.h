#pragma once

#include "core/popups/UiPopUpBase.h"
#include "services/consent/InfiniteScrollingDatePicker.h"

namespace zibbo {

/// Whole years from `birth` to `today`; -1 for a birth date later this year.
int AgeInYears(const Date& birth, const Date& today);

/// Asks for a birth date, in two steps: a greeting, then the wheels. It cannot be closed without an answer.
class UiPopUpUserAge : public UiPopUpBase {
public:
    void OpneAskAge(CompletionSource<int> request);
    void OnConfirmAge();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStep(bool first);

    Ref<Button> btnConfirm;
    Ref<InfiniteScrollingDatePicker> infiniteScrollingDatePicker;
    std::vector<Ref<Node>> initalActivedGO;
    std::vector<Ref<Node>> pickedAgeActivedGO;
    FIELDS_WITH(UiPopUpBase, btnConfirm, infiniteScrollingDatePicker, initalActivedGO, pickedAgeActivedGO)

    CompletionSource<int> taskCompletionInputAge;
    bool init = true;
};

}  // namespace zibbo
