#include "minigames/platform/jump/legacy/DoodleLevelController.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(DoodleLevelController)

void DoodleLevelController::OnAwake() {
    OlderLevelController::OnAwake();
    playerIntialPosition = playerDisplacement->node->Position();
    platformBuilder->Init(Orientation::Portrait);
    PlaceWalls();
}

void DoodleLevelController::PlaceWalls() {
    // The camera has not woken yet, so it cannot be found as the main one.
    const Rect view = follower->node->Get<Camera>()->VisibleArea();
    const auto place = [](const Ref<Parallax>& wall, float x) {
        if (wall) {
            wall->SetPosX(x);
        }
    };
    place(parallaxWallLeft, view.Min().x);
    place(parallaxWallLeftForest, view.Min().x);
    place(parallaxWallRight, view.Max().x);
    place(parallaxWallRightForest, view.Max().x);
}

// The player moves only in this state, which nothing in the older frame raises.
void DoodleLevelController::StartPlay() {
    // Later, or the player would hear it before the end of the countdown, which is still being announced.
    CallAfter(0, [] { SignalsMinigame::OnChangeState(MinigameFlowState::PLAING); });
}

void DoodleLevelController::FinishRun() {
    playerDisplacement->Stop(true, true);
    follower->OnEndFocusCallback = [this] { SaveRun(); };
}

void DoodleLevelController::ReposictionPalyer() {
    playerDisplacement->SetEnabled(false);
    playerDisplacement->SetPlay("Fall");
    playerDisplacement->node->SetPosition(playerIntialPosition);
    follower->SetEnabled(true);
    follower->SetEndPosition();
}

}  // namespace zibbo
