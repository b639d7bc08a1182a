/*
 * Closes a dishes run, sets the scene after it and applies a pause. FinishRun stops walking,
 * spawning and turning before it saves the run.
 */
#include "minigames/arcade/dishes/TileDishes_LevelController.h"

#include "core/signals/SignalsAudio.h"
#include "minigames/arcade/dishes/TileDishes_PlateMovement.h"

namespace zibbo {

COMPONENT(TileDishes_LevelController)

namespace {
constexpr Vec3 RISE_AT_THE_END{0, 3.5F, 0};
}

void TileDishes_LevelController::FinishRun() {
    canMove = false;
    spawner->inGame = false;
    // ReposictionPalyer jumps the monster back to its starting x, which FollowMotion would
    // otherwise take for walking and turn it.
    playerController->canRotate = false;
    for (const Ref<TileDishes_PlateMovement>& dish : Scenes::FindAll<TileDishes_PlateMovement>()) {
        // Caught dishes stay on the tray until ReposictionPalyer clears it.
        if (!dish->hasFallen) {
            Destroy(dish->node);
        }
    }
    SignalsAudio::OnPlay("SFX_Dishes--time-up");
    SaveRun();
}

void TileDishes_LevelController::ReposictionPalyer() {
    handHolder->DestroyDishes();
    GetPlayer()->SetPosition(playerController->initialPosition + RISE_AT_THE_END);
    GetPlayer()->SetEulerAngles(Vec3(0));
    ground->Move(RISE_AT_THE_END);
    playerController->SetPlay("Fall");
    handHolder->node->SetActive(false);
    timerAndButton->SetActive(false);
}

void TileDishes_LevelController::SetPause(bool pause) {
    OlderLevelController::SetPause(pause);
    // Once the run has ended, leaving a pause does not let the monster walk again.
    canMove = !pause && !HasEnded();
    spawner->timerGO->SetActive(!pause && spawner->activateTime);
    playerController->initialText->SetActive(!pause && playerController->showInitialText);
}

}  // namespace zibbo
