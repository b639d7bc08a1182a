/*
 * Sets the screen orientation and starts the platform loading as it wakes, then listens for state
 * changes while enabled and starts the play routine at START_PLAING.
 */
#include "minigames/platform/jump/InfiniteJumpLevelController.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(InfiniteJumpLevelController)

void InfiniteJumpLevelController::OnAwake() {
    Screen::SetOrientation(screenOrientation);
    // The orientation goes first, since the builder measures the camera's view once its loads end.
    platformBuilder->Init(screenOrientation);
}

void InfiniteJumpLevelController::OnEnable() {
    SignalsMinigame::_OnChangeState.Add(this, &InfiniteJumpLevelController::OnChangeState);
}

void InfiniteJumpLevelController::OnDisable() {
    SignalsMinigame::_OnChangeState.Remove(this, &InfiniteJumpLevelController::OnChangeState);
}

void InfiniteJumpLevelController::OnChangeState(MinigameFlowState state) {
    if (state == MinigameFlowState::START_PLAING) {
        StartRoutine(StarPlay());
    }
}

}  // namespace zibbo
