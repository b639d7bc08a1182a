/*
 * Fills in the steps of a run for this minigame, from the opening whistle to the fallen monster at
 * the end, by reaching into the ball's public state.
 */
#include "minigames/arcade/penalty/PenaltyKick_LevelController.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(PenaltyKick_LevelController)

namespace {
constexpr Vec3 PLACE_AT_THE_END{-8.5F, 0, 0};
}

void PenaltyKick_LevelController::StartPlay() {
    SignalsAudio::OnPlay("SFX_Football--whistle");
}

void PenaltyKick_LevelController::FinishRun() {
    // Stops the ball's clock and shots, and makes it drop a pull still being aimed.
    ball->inGame = false;
    SignalsAudio::OnPlay("SFX_Football--whistle");
    SaveRun();
}

void PenaltyKick_LevelController::ReposictionPalyer() {
    Destroy(ball->instance);
    ball->node->SetActive(false);
    ball->timerGO->SetActive(false);
    playerController->SetPlay("SoloFall");
    playerController->node->SetPosition(PLACE_AT_THE_END);
}

void PenaltyKick_LevelController::SetPause(bool pause) {
    OlderLevelController::SetPause(pause);
    // Resuming brings back only what the ball would be showing at this point.
    ball->timerGO->SetActive(!pause && ball->activateTimer);
    ball->initialText->SetActive(!pause && ball->showInitialText);
}

}  // namespace zibbo
