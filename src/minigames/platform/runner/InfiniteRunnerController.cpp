/*
 * Ties the runner, its follower and the score saving to the phases of a run. The runner is frozen
 * on awake, released when play starts, and frozen again when the run finishes. A fatal hit takes
 * another way: once the runner's fall animation is over, its callback raises the game-over signal.
 */
#include "minigames/platform/runner/InfiniteRunnerController.h"

#include "minigames/frame/EndingSignals.h"

namespace zibbo {

COMPONENT(InfiniteRunnerController)

void InfiniteRunnerController::OnAwake() {
    OlderLevelController::OnAwake();
    ChooseVariation();
    playerMovement->AddListernerToFallAnimation(OnAnimationFallEnd);
    playerIntialPosition = playerMovement->node->Position();
    playerMovement->Stop(true, false);
}

// Forcing wins over the draw, so the forest appears only without it. The same name reaches the
// generator and the backdrops, which keeps ground and scenery in one landscape.
void InfiniteRunnerController::ChooseVariation() {
    const bool isGraveyard = Random::Chance(0.5F) || forceGraveyard;
    levelName = isGraveyard ? "graveyard" : "enchantedForest";
    if (platformGenerator) {
        platformGenerator->platformVariationName = levelName;
    }
    paralaxGraveyard->SetActive(isGraveyard);
    paralaxEnchantedForest->SetActive(!isGraveyard);
}

void InfiniteRunnerController::OnAnimationFallEnd() {
    EndingSignals::onGameOver();
}

void InfiniteRunnerController::FinishRun() {
    // Being off the ground is not enough, as a jump is too; only below the starting height does it
    // count as a drop into a gap.
    if (!playerMovement->IsGrounded() && playerMovement->node->Position().y < playerIntialPosition.y) {
        particleSplash->UseParticle(playerMovement->node->Position());
    }
    playerMovement->Stop(true, true);
    follower->SetEnabled(false);
    SaveRun();
}

void InfiniteRunnerController::ReposictionPalyer() {
    playerMovement->SetEnabled(false);
    PauseGame(false);
    playerMovement->SetPlay("Fall");
    playerMovement->node->SetPosition(playerIntialPosition);
    follower->SetEnabled(true);
    follower->SetEndPosition();
}

void InfiniteRunnerController::OnReload() {
    playerMovement->Stop(false, false);
    follower->SetEnabled(true);
    OlderLevelController::OnReload();
}

}  // namespace zibbo
