/*
 * Ends the push jump and sets up its closing scene. CollisionObstacle records whether a trap or
 * the death zone ended the run, and FinishRun uses that to choose particles and sound after
 * freezing the player. ReposictionPalyer then replaces the course with a single platform under the
 * monster.
 */
#include "minigames/arcade/pushjump/PushJumpLevelController.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/render/Camera.h"
#include "minigames/arcade/pushjump/props/DeathZone.h"
#include "minigames/platform/shared/RestartEffect.h"
#include "minigames/platform/shared/original/PlayerEndChecker.h"

namespace zibbo {

COMPONENT(PushJumpLevelController)

namespace {
constexpr float PLAYER_BELOW_CENTRE = 2.5F;
constexpr float PLATFORM_BELOW_CENTRE = 12.5F;
}  // namespace

void PushJumpLevelController::CollisionObstacle(const Ref<Node>& obstacle) {
    // Set before EndGame, since FinishRun reads it.
    wasHit = !obstacle->Get<DeathZone>();
    EndGame();
}

void PushJumpLevelController::FinishRun() {
    const Ref<Node> player = playerMove->node;
    // Makes PlayerMove ignore further touches and collisions.
    playerMove->inGame = false;
    // A player still attached would move with its platform, and be destroyed with it in
    // ReposictionPalyer.
    player->SetParent({});
    player->Get<Rigidbody>()->SetType(BodyType::Static);
    player->Get<Original::PlayerEndChecker>()->SetEnabled(false);
    playerMove->ProgressJumpGO->SetActive(false);
    playerMove->jumpPathLineRenderer->SetEnabled(false);

    playerMove->SetPlay("Damage");
    RestartEffect(wasHit ? hitParticles : splashParticles, player->Position());
    SignalsAudio::OnPlay(wasHit ? "SFX_Action--bonk" : "SFX_Action--splash");
    SignalsMonsterAudio::OnPlay(MonsterAudio::death);
    SaveRun();
}

void PushJumpLevelController::ReposictionPalyer() {
    playerMove->SetEnabled(false);
    playerMove->SetPlay("Fall");
    for (const Ref<Node>& platform : platforms->Children()) {
        // Hidden first, so that the camera's jump does not make it ask for a successor.
        platform->SetActive(false);
        Destroy(platform);
    }
    // Without an offset the camera centres on the player instead of looking ahead.
    cam->offset = Vec3(0);
    const Vec2 centre = Camera::Main()->VisibleArea().Center();
    playerMove->node->SetPosition(Vec3(centre.x, centre.y - PLAYER_BELOW_CENTRE, 0));
    Instantiate(newPlatform, Vec3(centre.x, centre.y - PLATFORM_BELOW_CENTRE, 0));
}

void PushJumpLevelController::SetPause(bool pause) {
    OlderLevelController::SetPause(pause);
    const bool isPlaying = !pause && !HasEnded();
    // Outside a pause just one of the two shows: the hint before the first touch, the power
    // display after it.
    playerMove->initialText->SetActive(isPlaying && playerMove->showInitialText);
    playerMove->ProgressJumpGO->SetActive(isPlaying && !playerMove->showInitialText);
}

}  // namespace zibbo
