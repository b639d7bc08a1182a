#include "shop/popups/UiPopUpSecondChance.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(UiPopUpSecondChance)

void UiPopUpSecondChance::OnEnable() {
    AUiPopUpConfirm::OnEnable();
    btnCancel->onClick.Add(this, &UiPopUpSecondChance::Cancel);
    btnConfirm->SetInteractable(true);
}

void UiPopUpSecondChance::OnDisable() {
    AUiPopUpConfirm::OnDisable();
    if (btnCancel) {
        btnCancel->onClick.Remove(this, &UiPopUpSecondChance::Cancel);
    }
}

void UiPopUpSecondChance::Confirm() {
    // First, since an advert that fails at once may show this popup afresh inside the raise.
    btnConfirm->SetInteractable(false);
    SignalsMinigame::OnChangeState(MinigameFlowState::AD);
}

void UiPopUpSecondChance::Cancel() const {
    SignalsMinigame::OnChangeState(MinigameFlowState::BEFOR_END_GAME);
}

}  // namespace zibbo
