/*
 * Ends the sky run and sets up its last scene. `wasHit` tells a bump from a fall, and `FinishRun`
 * picks the effects by it. `ReposictionPalyer` then clears the track and puts the monster on the
 * final platform, hidden since the start, with the camera fixed on a set place.
 */
#include "minigames/platform/remake/InfiniteRunnerRemakeLevelController.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "minigames/arcade/pushjump/CameraController.h"
#include "minigames/platform/shared/RestartEffect.h"
#include "minigames/platform/shared/sprint/PlayerEndChecker.h"

namespace zibbo {

COMPONENT(InfiniteRunnerRemakeLevelController)

void InfiniteRunnerRemakeLevelController::CollisionObstacle(const Ref<Node>& /*obstacle*/) {
    // Set before `EndGame`, because `FinishRun` depends on it.
    wasHit = true;
    EndGame();
}

void InfiniteRunnerRemakeLevelController::FinishRun() {
    const Ref<Node> player = GetPlayer();
    // From here the player's `OnFrame` keeps its speed at 0 and stops its power-up clocks and
    // touches.
    playerController->inGame = false;
    player->Get<Rigidbody>()->SetType(BodyType::Static);
    player->Get<Sprint::PlayerEndChecker>()->SetEnabled(false);
    playerController->SetPlay("Fall");
    powerUpGO->SetActive(false);
    // A bump has already shown its particles in the player's `Hit`.
    if (!wasHit) {
        RestartEffect(fallParticles, playerController->headFocus->Position());
    }
    SignalsAudio::OnPlay(wasHit ? "SFX_Action--bonk" : "SFX_Action--fall");
    SignalsMonsterAudio::OnPlay(MonsterAudio::death);
    SaveRun();
}

void InfiniteRunnerRemakeLevelController::ReposictionPalyer() {
    DestroyObjectsWithTag("Obstacle");
    DestroyAllChildren(platformParent);
    finalPlatform->SetActive(true);
    const Ref<Node> cam = Camera::Main()->node;
    // Switched off first, so that the controller does not move the camera away from `newCamPos`.
    cam->Get<CameraController>()->SetEnabled(false);
    cam->SetPosition(newCamPos);
    // Takes the collider to be centred on the platform's node: at y -3 with a height of 2, the top
    // is at -2.
    const float top = finalPlatform->Position().y + finalPlatform->GetInChildren<Collider>()->Bounds().height / 2;
    GetPlayer()->SetPosition(Vec2(playerController->initialXPos, top));
}

void InfiniteRunnerRemakeLevelController::DestroyObjectsWithTag(std::string_view tag) {
    for (const Ref<Node>& tagged : Scenes::FindAllWithTag(tag)) {
        Destroy(tagged);
    }
}

void InfiniteRunnerRemakeLevelController::DestroyAllChildren(const Ref<Node>& parent) {
    for (const Ref<Node>& child : parent->Children()) {
        // Hidden first, so that a platform does not answer the camera's jump by asking for a successor.
        child->SetActive(false);
        Destroy(child);
    }
}

void InfiniteRunnerRemakeLevelController::SetPause(bool pause) {
    OlderLevelController::SetPause(pause);
    // Pausing hides all three. Resuming brings back only what the player's flags call for, so a
    // change to these nodes elsewhere must keep the flags in step.
    playerController->powerUpBarGO->SetActive(!pause && !playerController->showInitialtext);
    playerController->powerUPChooseGO->SetActive(!pause && playerController->isChoosingPU);
    playerController->initialText->SetActive(!pause && playerController->showInitialtext);
}

}  // namespace zibbo
