/*
 * Drives the monster's body by hand: OnTouch sets a rising speed, and each physics step takes some
 * of it away and picks the smoke to match. The state signal decides whether the body moves at all.
 * A crash sets fall, which makes the body spin until the delayed InvokedEnd ends the run. The AD
 * state clears the crash and puts the monster back where it began.
 */
#include "minigames/arcade/daduze/FlappyMonsterPlayer.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "minigames/arcade/daduze/SignalsFlappyMonster.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(FlappyMonsterPlayer)

namespace {

constexpr int SLOWEST_SPIN = 120;
constexpr int FASTEST_SPIN = 380;
constexpr float TUMBLE_SECONDS = 1;

// Takes absent systems too, so callers can list the optional ones without checking them.
void SetEmitting(bool emitting, std::initializer_list<Ref<ParticleSystem>> systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (system) {
            emitting ? system->Play() : system->Stop();
        }
    }
}

}  // namespace

void FlappyMonsterPlayer::OnCreate() {
    anim->Play("idle");
    // Kept for ResetPlayer, so the second chance starts from the authored place.
    origen = node->Position();
    rb = node->Get<Rigidbody>();
    playerCollider2D = node->Get<Collider>();
    SignalsMinigame::_OnChangeState.Add(this, &FlappyMonsterPlayer::OnChangeState);
    SignalsFlappyMonster::_OnTouch.Add(this, &FlappyMonsterPlayer::OnTouch);
    SignalsFlappyMonster::_OnCollisionObstacle.Add(this, &FlappyMonsterPlayer::OnCollisionObstacle);
    SetEmitting(false, {normalSmokeParticle, normalSmokeParticle2, greySmokeParticle, greySmokeParticle2});
}

void FlappyMonsterPlayer::OnPhysicsStep() {
    if (!canMove) {
        return;
    }
    if (fall) {
        rb->SetAngularVelocity(angularVelocity);
    }
    // Gravity is applied here because a kinematic body gets none from the physics engine. With the
    // defaults, a released monster slows from 5 by 1.5 a second and starts to sink after about 3.3
    // seconds.
    rb->SetVelocityY(rb->Velocity().y - gravity * Time::PHYSICS_STEP);
    const bool sinking = rb->Velocity().y < 0;
    if (sinking) {
        anim->Play("down");
    }
    SetEmitting(!sinking, {normalSmokeParticle, normalSmokeParticle2});
    SetEmitting(sinking, {greySmokeParticle, greySmokeParticle2});
}

void FlappyMonsterPlayer::OnChangeState(MinigameFlowState state) {
    canMove = state == MinigameFlowState::PLAING;
    playerCollider2D->SetEnabled(canMove);
    // Outside PLAING the body is static and its collider is off, so it neither drifts nor enters
    // triggers during a countdown or a pause.
    rb->SetType(canMove ? BodyType::Kinematic : BodyType::Static);
    if (!canMove) {
        SetEmitting(false, {fireInpulseParticles, fireInpulseParticles2, normalSmokeParticle, normalSmokeParticle2,
                            greySmokeParticle, greySmokeParticle2});
    }
    if (state == MinigameFlowState::AD) {
        ResetPlayer();
    }
}

void FlappyMonsterPlayer::OnTouch() {
    anim->Play("up");
    SignalsMonsterAudio::OnPlay(MonsterAudio::jump);
    SetEmitting(true, {fireInpulseParticles, fireInpulseParticles2});
    // The speed is set and not added to, so holding a finger down for many frames does not
    // accelerate the climb.
    rb->SetVelocityY(jumpForce);
}

void FlappyMonsterPlayer::OnCollisionObstacle() {
    // One hit a life: a second would end the run again, and use up the second chance.
    if (std::exchange(fall, true)) {
        return;
    }
    SignalsAudio::OnPlay("SFX_FlappyMonster_Impact");
    SignalsMinigame::OnParalxMove(false);
    // Without its collider, the tumbling monster meets no further obstacles or gates.
    playerCollider2D->SetEnabled(false);
    // OnPhysicsStep applies this spin as long as fall is set.
    angularVelocity = static_cast<float>(Random::Range(SLOWEST_SPIN, FASTEST_SPIN));
    // The run ends only after the tumble has been seen.
    CallAfter(TUMBLE_SECONDS, &FlappyMonsterPlayer::InvokedEnd);
}

void FlappyMonsterPlayer::InvokedEnd() {
    SignalsMinigame::OnEndGame();
}

void FlappyMonsterPlayer::ResetPlayer() {
    playerCollider2D->SetEnabled(true);
    // Until this is cleared, OnCollisionObstacle ignores every hit, so a second life could not
    // end.
    fall = false;
    angularVelocity = 0;
    rb->SetVelocity(Vec2(0));
    rb->SetAngularVelocity(0);
    node->SetPosition(origen);
    node->SetEulerAngles(Vec3(0));
    anim->Play("idle");
}

}  // namespace zibbo
