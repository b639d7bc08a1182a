#include "minigames/frame/LevelController.h"

#include "minigames/frame/EndingSignals.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

void LevelController::OnCreate() {
    SignalsMinigame::_OnChangeState.Add(this, &LevelController::OnFlowState);
    EndingSignals::onGameOver.Clear();
    Time::SetScale(1);
    OnAwake();
}

void LevelController::OnStart() {
    CallAfter(0, &LevelController::AfterStart);
}

void LevelController::OnDestroy() {
    SignalsMinigame::_OnChangeState.Remove(this, &LevelController::OnFlowState);
    OnDispose();
}

void LevelController::ChangePlayerLevel(int /*preveLevel*/, float /*prevProgres*/,
                                        const MinigameFlowData& minigameFlowData) {
    SignalsMinigame::OnUpdateMinigameFlowData(minigameFlowData);
    SignalsMinigame::OnChangeState(MinigameFlowState::END_GAME);
}

void LevelController::OnFlowState(MinigameFlowState state) {
    if (state == MinigameFlowState::START_PLAING) {
        if (std::exchange(isInitlaFlow, false)) {
            SignalsMinigame::OnSetFull();
        }
    } else if (state == MinigameFlowState::END_GAME) {
        EndGame();
    }
}

}  // namespace zibbo
