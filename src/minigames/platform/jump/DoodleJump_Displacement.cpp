/*
 * Runs a player that bounces upwards: platforms, pick-ups and hazards report their contacts here,
 * and these launch it, shield it or knock it out. OnChangeState follows the flow of the minigame
 * and sets canMoce and the body's type, and the frame and physics steps do nothing while canMoce
 * is off. inGame is a separate switch that a knock-out clears, so the player can still move and
 * fall but no longer reacts to contacts. The reward state turns it on again.
 */
#include "minigames/platform/jump/DoodleJump_Displacement.h"

#include "core/signals/SignalsAudio.h"
#include "minigames/frame/EndingSignals.h"
#include "minigames/frame/SignalsMinigame.h"
#include "minigames/platform/shared/GameTouch.h"
#include "minigames/platform/shared/RestartEffect.h"

namespace zibbo {

COMPONENT(DoodleJump_Displacement)
ACTION(DoodleJump_Displacement, PlaySoundDead)
ACTION(DoodleJump_Displacement, PlaySoundDamage)
ACTION(DoodleJump_Displacement, PlayDamageAnim)

namespace {
constexpr float HIT_RAY_LENGTH = 1;
/// Nearer to the start than this, there is no room for the fall that ends a run.
constexpr float NEAR_THE_START = 8;
}  // namespace

void DoodleJump_Displacement::OnCreate() {
    Jumper::OnCreate();
    SignalsMinigame::_OnChangeState.Add(this, &DoodleJump_Displacement::OnChangeState);
    SignalsMinigame::_OnADReward.Add(this, &DoodleJump_Displacement::OnADReward);
    initialPosition = node->Position();
}

void DoodleJump_Displacement::OnStart() {
    Jumper::OnStart();
    SetShield(false);
    inGame = true;
    // Holds the player in place until the first state change picks another body type.
    rB->SetType(BodyType::Kinematic);
}

void DoodleJump_Displacement::OnFrame() {
    if (!canMoce) {
        return;
    }
    Steer(InputDirection());
    // The flag is set as it is read, so the trigger fires once a fall. PlayRising clears it for
    // the next one.
    if (rB->Velocity().y < 0 && !std::exchange(isFalling, true)) {
        anim->SetTrigger("fallingTrigger");
    }
    UpdateCollider();
    if (enableDash) {
        anim->SetFloat("speed", rB->Velocity().y);
    }
}

float DoodleJump_Displacement::InputDirection() const {
    if (gyroscopeEnabled) {
        return TiltDirection();
    }
    const float direction = TouchDirection();
    // A touch steers only once the scene has loaded and when it isn't on a UI item, so pressing a
    // button doesn't move the player.
    return direction != 0 && IsLoaded() && !GameTouch::IsOverUiItem() ? direction : 0;
}

void DoodleJump_Displacement::OnPhysicsStep() {
    if (!canMoce) {
        return;
    }
    // The flag is used up here, so the second chance gives a single push. It waits while canMoce
    // is off, since the return above comes first.
    if (std::exchange(useOtherOpportunity, false)) {
        PlayRising("InfJ_Jump");
        rB->AddForce({0, forceAfterOtherOpportunity});
    }
    BurnRocket();
}

void DoodleJump_Displacement::OnChangeState(MinigameFlowState state) {
    using enum MinigameFlowState;
    canMoce = state == PLAING;
    if (state == BEFOR_END_GAME || state == END_GAME_WITH_OPPORTUNITY) {
        SetShield(false);
        PlaySoundDead();
        anim->Play("InfJ_Fall");
    } else if (state == REWARD_AFTER_AD) {
        // Undoes what KnockOut did, so platforms carry the player again.
        inGame = true;
        anim->Play("InfJ_Fall");
    }
    if (rocket) {
        // The flying sound stops in any state but PLAING and starts again on the return to it, if
        // the rocket is still there.
        canMoce ? SignalsAudio::OnPlay(rocket->flyingSound) : SignalsAudio::OnStop(rocket->flyingSound);
    }

    // A static body forgets its speed, and a pause must not cut a jump short.
    if (state == PAUSE && !velocityAtPause) {
        // Only the first PAUSE stores the speed, as a repeated one would read it from a body that
        // is already static. It must be read before SetType below.
        velocityAtPause = rB->Velocity();
    }
    rB->SetType(canMoce ? BodyType::Dynamic : BodyType::Static);
    if (canMoce && velocityAtPause) {
        // The body has to be dynamic again before it takes the speed. The stored value lasts
        // through any states between PAUSE and PLAING.
        rB->SetVelocity(*velocityAtPause);
        velocityAtPause.reset();
    }
}

void DoodleJump_Displacement::PlayRising(const std::string& state) {
    // A falling trigger that the animator hasn't used yet would otherwise cut the rising animation
    // short.
    anim->ResetTrigger("fallingTrigger");
    isFalling = false;
    anim->Play(state);
}

void DoodleJump_Displacement::OnPlatformContact(float pForce) {
    if (inGame) {
        PlayRising("InfJ_Jump");
        Jump(pForce);
    }
}

void DoodleJump_Displacement::OnTrampolineContact(float pForce, const Ref<Node>& pTransform) {
    if (inGame) {
        RestartEffect(particleMushroom, pTransform->Position() + Vec3(0, mushroomParticlesYOffset, 0));
        PlayRising("InfJ_Trampoline");
        Jump(pForce);
    }
}

void DoodleJump_Displacement::OnShieldContact(float pForce, const Ref<Node>& bubble) {
    if (!inGame) {
        return;
    }
    // A bubble bounces like a platform. With a shield already up it adds nothing more, but it
    // still bursts and is destroyed.
    OnPlatformContact(pForce);
    if (!shieldActivate) {
        SignalsAudio::OnPlay("SFX_MonsterHeights_PowerUp_Bubble");
        SetShield(true);
    }
    RestartEffect(bubbleExplosion, bubble->Position());
    Destroy(bubble);
}

void DoodleJump_Displacement::RocketJump(float upwardsForce, float maxVleocity, float duration, Vec3 platformPosition) {
    if (!inGame) {
        return;
    }
    RestartEffect(particleRocket, platformPosition + Vec3(0, rocketParticlesYOffset, 0));
    anim->Play("InfJ_Rocket");
    SignalsAudio::OnPlay("SFX_MonsterHeights_PowerUp_Rocket");
    // Only starts the rocket. The burning happens in OnPhysicsStep, so it stands still whenever
    // canMoce is off.
    StartRocket({.force = upwardsForce,
                 .maxVelocity = maxVleocity,
                 .secondsLeft = duration,
                 .flyingSound = "SFX_MonsterHeights_PowerUp_RocketFlying",
                 .stateAfter = "InfJ_Fall"});
}

void DoodleJump_Displacement::OnSpikePlatformContact(float pForce, const Ref<Node>& spike, const Ref<Node>& platform) {
    // TakeHit comes last because it has effects of its own. It returns true when the shield took
    // the hit, and only then is the spike destroyed.
    if (inGame && spike->Child(0)->IsActiveSelf() && IsInDeathZone(spikesDeathZone) && TakeHit(*spike, *platform)) {
        Destroy(spike);
    }
    // After a knock-out inGame is off and this does nothing, so the player falls. After a burst
    // shield it bounces as usual.
    OnPlatformContact(pForce);
}

void DoodleJump_Displacement::OnEnemyPlatformContact(float pForce, const Ref<Node>& enemy, const Ref<Node>& platform) {
    if (inGame && IsInDeathZone(enemyDeathZone)) {
        // The result isn't needed, because the enemy isn't destroyed here as a spike is.
        TakeHit(*enemy, *platform);
    }
    OnPlatformContact(pForce);
}

void DoodleJump_Displacement::OnTriggerEnter(Collider& other) {
    if (!inGame || !other.HasTag("Obstacle")) {
        return;
    }
    if (shieldActivate) {
        BurstShield(other.node->Position());
        Destroy(other.node);
    } else {
        // An obstacle knocks the player out wherever it touches, with no death zone to check.
        KnockOut();
    }
}

// Tells whether the player is over the middle part of the ground below. With no ground within the
// ray's length it answers false, and the contact does no harm.
bool DoodleJump_Displacement::IsInDeathZone(float zone) const {
    const Vec2 position = node->Position();
    const std::optional<RayHit> hit = Physics::Raycast(position, {0, -1}, HIT_RAY_LENGTH, groundLM);
    if (!hit) {
        return false;
    }
    const Rect below = hit->collider->Bounds();
    // The zone is a share of the width to each side of the centre: on a platform 4 wide, 0.25
    // covers less than 1 unit either way, and 0.5 reaches the edges.
    return std::abs(below.Center().x - position.x) < below.width * zone;
}

bool DoodleJump_Displacement::TakeHit(const Node& hazard, const Node& platform) {
    PlaySoundDamage();
    if (shieldActivate) {
        BurstShield(hazard.Position());
        return true;
    }
    // Puts the player on the platform's top edge, so the fall starts from there.
    node->SetPosition(Vec2(node->Position().x, platform.Get<Collider>()->Bounds().Max().y));
    KnockOut();
    // This close to the start the run is ended directly, after the knock-out has been signalled.
    if (glm::distance(node->Position(), initialPosition) < NEAR_THE_START) {
        SignalsMinigame::OnEndGame();
    }
    return false;
}

void DoodleJump_Displacement::BurstShield(Vec3 position) {
    SignalsAudio::OnPlay("SFX_MonsterHeights_PowerUp_BubbleExplode");
    RestartEffect(bubbleExplosion, position);
    SetShield(false);
}

void DoodleJump_Displacement::SetShield(bool up) {
    // The flag decides whether a hit is absorbed. The shield node only shows it and may be
    // missing.
    shieldActivate = up;
    if (shield) {
        shield->SetActive(up);
    }
}

void DoodleJump_Displacement::KnockOut() {
    EndingSignals::onGameOver();
    // From here the contact handlers ignore whatever the falling player touches.
    inGame = false;
    SetPlay("Fall");
    RestartEffect(particleHit, node->Position());
    SignalsAudio::OnPlay("SFX_Action--bonk");
}

}  // namespace zibbo
