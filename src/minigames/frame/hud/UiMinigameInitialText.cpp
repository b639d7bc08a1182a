/*
 * Adds to the base's showing and hiding a button that moves the run to the countdown.
 */
#include "minigames/frame/hud/UiMinigameInitialText.h"

namespace zibbo {

COMPONENT(UiMinigameInitialText)

void UiMinigameInitialText::OnCreate() {
    UiStateWidget::OnCreate();
    btnPlay->onClick.Add(this, [] { SignalsMinigame::OnChangeState(MinigameFlowState::START_COUNT_DOWN); });
}

}  // namespace zibbo
