/*
 * Links a button to two signals it does not own, which must outlive it: clicks raise one, and the
 * other enables or disables the button.
 */
#include "monster/creator/painting/UiHistoryButton.h"

namespace zibbo {

void UiHistoryButton::OnEnable() {
    button->onClick.Add(this, [this] { step->Raise(); });
    canStep->Add(this, [this](bool can) { button->SetInteractable(can); });
}

void UiHistoryButton::OnDisable() {
    button->onClick.RemoveAll(this);
    canStep->RemoveAll(this);
}

}  // namespace zibbo
