/*
 * Handles what surrounds a flight in the older frame: a crash or a finished run halts the course,
 * and the delayed game over signal ends the game and saves. ReposictionPalyer then sets out the
 * player and camera for the end, and OnReload puts the player back in play. objToDissapear carries
 * the rocket effect hidden in ChangePlayerLevel over to OnReload, which shows it again.
 */
#include "minigames/arcade/flappy/FlappyBirdLevelController.h"

#include "core/signals/SignalsAudio.h"
#include "minigames/arcade/daduze/Obstacles.h"
#include "minigames/arcade/flappy/PlayerEndAnimation.h"
#include "minigames/arcade/flappy/RocketFollowsPlayer.h"
#include "minigames/arcade/flappy/ground/PlatformMovement.h"
#include "minigames/frame/EndingSignals.h"
#include "minigames/frame/shared/Parallax.h"

namespace zibbo {

COMPONENT(FlappyBirdLevelController)

namespace {

constexpr Vec3 START_TO_GROUND(0, -3.9F, 0);
constexpr Vec2 END_NUDGE(0.75F, 0);
constexpr Vec3 END_CAMERA(0, -3.8F, -10);
constexpr float END_CAMERA_SPEED = 10;

// Switches off the components and not their nodes, so the course stands still but stays in place.
template <class T>
void DisableAllUnder(const Node& parent) {
    for (const Ref<T>& component : parent.GetAllInChildren<T>(true)) {
        component->SetEnabled(false);
    }
}

}  // namespace

void FlappyBirdLevelController::OnAwake() {
    OlderLevelController::OnAwake();
    EndingSignals::onDelayGameOver.Add(this, &FlappyBirdLevelController::DelayEndGame);
    // Has to be read before the flight moves the player. A start at y = 1 gives -2.9.
    playerIntialPosition = movement->node->Position() + START_TO_GROUND;
}

void FlappyBirdLevelController::CollisionObstacle(const Ref<Node>& /*obstacle*/) {
    SignalsAudio::OnPlay("SFX_FlappyMonster_Impact");
    // Leaves the player's own movement running, unlike FinishRun.
    StopCourse();
}

void FlappyBirdLevelController::FinishRun() {
    StopCourse();
    movement->node->Get<PlayerEndAnimation>()->hasDeathDelay = false;
    movement->Stop();
}

void FlappyBirdLevelController::DelayEndGame() {
    EndGame();
    SaveRun();
}

void FlappyBirdLevelController::StopCourse() {
    platformBuilder->SetEnabled(false);
    DisableAllUnder<Obstacles>(*platformBuilder->node);
    DisableAllUnder<Parallax>(*platformBuilder->node);
    DisableAllUnder<FlappyMonster::PlatformMovement>(*floorSpawner->node);
}

void FlappyBirdLevelController::ChangePlayerLevel(int preveLevel, float prevProgres,
                                                  const MonsterInfo& newMonsterInfo) {
    OlderLevelController::ChangePlayerLevel(preveLevel, prevProgres, newMonsterInfo);
    // Without a rocket, or with one that has no effect, objToDissapear stays as it was.
    if (const Ref<RocketFollowsPlayer> rocket = Scenes::Find<RocketFollowsPlayer>(); rocket && rocket->rocketVFX) {
        objToDissapear = rocket->rocketVFX;
        objToDissapear->SetActive(false);
    }
}

void FlappyBirdLevelController::ReposictionPalyer() {
    // Comes first, or the flight would go on moving the player away from the place set below.
    movement->SetEnabled(false);
    Time::SetScale(1);
    movement->SetPlay("Fall");
    movement->node->SetPosition(playerIntialPosition);
    follower->SetEnabled(true);
    follower->SetEndPosition();
    // Must follow SetPosition, which would wipe out the nudge.
    movement->node->Move(END_NUDGE);
    for (const Ref<Obstacles>& pipe : platformBuilder->node->GetAllInChildren<Obstacles>()) {
        pipe->node->SetActive(false);
    }
    follower->speed = END_CAMERA_SPEED;
    follower->offsets = END_CAMERA;
    // Puts the camera there at once; the same vector also serves as its offset.
    follower->node->SetPosition(END_CAMERA);
}

void FlappyBirdLevelController::OnReload() {
    // The reloaded scene brings rockets of its own.
    for (const Ref<RocketFollowsPlayer>& rocket : movement->node->GetAllInChildren<RocketFollowsPlayer>(true)) {
        rocket->node->SetParent(movement->node);
    }
    OlderLevelController::OnReload();
    movement->ResetPlay();
    // Empty when no rocket effect has been hidden.
    if (objToDissapear) {
        objToDissapear->SetActive(true);
    }
}

}  // namespace zibbo
