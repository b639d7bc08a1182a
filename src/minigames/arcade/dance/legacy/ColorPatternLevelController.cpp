/*
 * Runs the dance with lives and a timer: life signals change the life count, and an empty count
 * ends the game. The opening text stands in for the lives and the timer until StartPlay clears
 * showInitialText, and ShowHud reads that flag at each change.
 */
#include "minigames/arcade/dance/legacy/ColorPatternLevelController.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(ColorPatternLevelController)

void ColorPatternLevelController::OnAwake() {
    OlderLevelController::OnAwake();
    lifeController->AddOnEmpty([this] { EndGame(); });
    SignalsMinigame::_OnAddLife.Add(this, &ColorPatternLevelController::OnAddLife);
}

void ColorPatternLevelController::StartPlay() {
    // Cleared before ShowHud, which would otherwise bring up the opening text again.
    playerController->showInitialText = false;
    ShowHud(true);
    // The timer counts in no other state, and this frame has no flow to enter it. It must hear START_PLAING first.
    CallAfter(0, [] { SignalsMinigame::OnChangeState(MinigameFlowState::PLAING); });
}

void ColorPatternLevelController::OnAddLife(int amount) {
    // Only the sign matters: -3 calls Decrece once, just as -1 does.
    amount < 0 ? lifeController->Decrece() : lifeController->Increase();
}

void ColorPatternLevelController::FinishRun() {
    buttonController->StopGame();
    ShowHud(false);
    SaveRun();
}

void ColorPatternLevelController::ReposictionPalyer() {
    buttons->SetActive(false);
    playerController->SetPlay("SoloFall");
}

void ColorPatternLevelController::SetPause(bool pause) {
    OlderLevelController::SetPause(pause);
    // Leaving a pause after the end keeps the lives and the timer hidden.
    ShowHud(!pause && !HasEnded());
}

void ColorPatternLevelController::ShowHud(bool shown) {
    const bool introducing = playerController->showInitialText;
    lifes->SetActive(shown && !introducing);
    timer->SetActive(shown && !introducing);
    if (playerController->initialText) {
        playerController->initialText->SetActive(shown && introducing);
    }
}

}  // namespace zibbo
