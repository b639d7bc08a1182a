#include "debug/flow/GameFlowTESTLevelController.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo::test {

COMPONENT(GameFlowTESTLevelController)

void GameFlowTESTLevelController::OnAwake() {
    SignalsMinigame::_OnChangeState.Add(this, &GameFlowTESTLevelController::OnChangeState);
}

void GameFlowTESTLevelController::OnDispose() {
    SignalsMinigame::_OnChangeState.Remove(this, &GameFlowTESTLevelController::OnChangeState);
}

void GameFlowTESTLevelController::OnChangeState(MinigameFlowState state) {
    const auto announce = [](std::string_view step) {
        Log::Info("[GameFlowTESTLevelController][{}] -- do something special and wonderful.", step);
    };
    if (state == MinigameFlowState::START_PLAING) {
        announce("OnStartPlaing");
    } else if (state == MinigameFlowState::BEFOR_END_GAME) {
        announce("OnBeforeEndGame");
    } else if (state == MinigameFlowState::END_GAME) {
        announce("OnEndGame");
    }
}

}  // namespace zibbo::test
