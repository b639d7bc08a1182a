/*
 * Hooks the node's button on each enable, and OnDisable unhooks it, so handlers do not pile up.
 */
#include "minigames/frame/hud/UiButtonPause.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(UiButtonPause)

void UiButtonPause::OnEnable() {
    btnPause = node->Get<Button>();
    btnPause->onClick.Add(this, [] { SignalsMinigame::OnChangeState(MinigameFlowState::PAUSE); });
}

}  // namespace zibbo
