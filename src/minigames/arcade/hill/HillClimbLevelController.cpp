/*
 * Takes a run from the choice of its theme to the end stage. Hitting an obstacle only raises
 * `onGameOver`; FinishRun is what halts the car, hides the controls and saves. ReposictionPalyer
 * then parts the driver from the car and points the camera at the stage.
 */
#include "minigames/arcade/hill/HillClimbLevelController.h"

#include "minigames/arcade/hill/EndPlatform.h"
#include "minigames/arcade/hill/car/PlayerDeathByHead.h"
#include "minigames/frame/EndingSignals.h"

namespace zibbo {

COMPONENT(HillClimbLevelController)

namespace {
constexpr Vec3 DRIVER_ON_STAGE{0, 0.5F, 0};
constexpr Vec3 END_CAMERA_OFFSETS{0.85F, 1.28F, -10};
constexpr float END_CAMERA_SIZE = 4.5F;
}  // namespace

void HillClimbLevelController::OnAwake() {
    // Stored before the base class's OnAwake, so that whatever it sets going already finds this
    // run's theme.
    levelLoaded = startAssetLoader->UseRandom();
    startAssetLoader->LoadPoolPlatforms({}, 1);
    OlderLevelController::OnAwake();
}

void HillClimbLevelController::OnDispose() {
    EndingSignals::onCollideObstacle.RemoveAll(this);
    startAssetLoader->Release();
    OlderLevelController::OnDispose();
}

void HillClimbLevelController::CollisionObstacle(const Ref<Node>& /*obstacle*/) {
    EndingSignals::onGameOver();
}

void HillClimbLevelController::SetPause(bool pause) {
    OlderLevelController::SetPause(pause);
    // Lifting a pause brings the controls back only during a run: once it has ended, they stay
    // hidden.
    ShowControls(!pause && !HasEnded());
}

void HillClimbLevelController::FinishRun() {
    player->Stop();
    // Also clears the car's stored speed, so the motors are not left turning at the last one
    // driven.
    player->SetWheelMotorSpeed(0);
    ShowControls(false);
    SaveRun();
}

void HillClimbLevelController::ReposictionPalyer() {
    player->SetPlay("Fall");
    const Ref<EndPlatform> endPlatform = Scenes::Find<EndPlatform>();
    endPlatform->SetEnabled(true);

    const Ref<Node> driver = player->node->Child(0);
    // Out of the car first, or the driver would be carried along when EndPlatform moves the car
    // aside.
    driver->SetParent(endPlatform->node);
    driver->SetPosition(endPlatform->node->Position() + DRIVER_ON_STAGE);
    driver->SetAngle(0);
    player->node->SetAngle(0);

    follower->SetEnabled(true);
    follower->offsets = END_CAMERA_OFFSETS;
    follower->node->Get<Camera>()->size = END_CAMERA_SIZE;
    follower->SetEndPosition();
    player->ResetWheels();
}

void HillClimbLevelController::OnReload() {
    PlayerDeathByHead::isDeath = true;
    player->ResetPlay();
    OlderLevelController::OnReload();
}

void HillClimbLevelController::ShowControls(bool shown) {
    for (const Ref<Node>& object : objectToDeactivateOnDeath) {
        object->SetActive(shown);
    }
}

}  // namespace zibbo
