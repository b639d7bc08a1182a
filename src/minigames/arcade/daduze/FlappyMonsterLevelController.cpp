/*
 * Steers a run of the flight by the state signal: it starts the play routine, tells the scenery
 * when to move, and resets the time scale at the end. A delayed game over is passed on as
 * OnEndGame.
 */
#include "minigames/arcade/daduze/FlappyMonsterLevelController.h"

#include "minigames/frame/EndingSignals.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(FlappyMonsterLevelController)

void FlappyMonsterLevelController::OnAwake() {
    controller = this;
    // The course measures the screen as it wakes.
    Screen::SetOrientation(Orientation::Landscape);
}

void FlappyMonsterLevelController::OnEnable() {
    SignalsMinigame::_OnChangeState.Add(this, &FlappyMonsterLevelController::OnChangeState);
    EndingSignals::onGameOver.Add(this, &FlappyMonsterLevelController::EndGame);
    EndingSignals::onDelayGameOver.Add(this, &FlappyMonsterLevelController::DelayEndGame);
}

void FlappyMonsterLevelController::OnDisable() {
    SignalsMinigame::_OnChangeState.Remove(this, &FlappyMonsterLevelController::OnChangeState);
    EndingSignals::onDelayGameOver.RemoveAll(this);
}

void FlappyMonsterLevelController::OnChangeState(MinigameFlowState state) {
    // The early return means that END_GAME sends no parallax signal.
    if (state == MinigameFlowState::END_GAME) {
        Time::SetScale(1);
        return;
    }
    if (state == MinigameFlowState::START_PLAING) {
        StartRoutine(StarPlay());
    }
    // The other states all send it, so the scenery is told to move in PLAING and to halt in the
    // rest, START_PLAING included.
    SignalsMinigame::OnParalxMove(state == MinigameFlowState::PLAING);
}

void FlappyMonsterLevelController::DelayEndGame() {
    SignalsMinigame::OnEndGame();
}

}  // namespace zibbo
