/*
 * Each power-up first cancels the one before, then changes the runner and starts a timer that
 * undoes the change. Restore is the single way back to normal, using the values recorded in
 * OnStart. Obstacle hits arrive by signal and either knock the obstacle away or end the run,
 * depending on Invulnerable.
 */
#include "minigames/platform/runner/PlayerPowerups.h"

#include "core/signals/SignalsAudio.h"
#include "minigames/frame/EndingSignals.h"

namespace zibbo {

COMPONENT(PlayerPowerups)

namespace {
constexpr Vec2 KNOCK_VELOCITY{50, 10};
constexpr float KNOCK_SPIN = 90;
constexpr float KNOCKED_LIFETIME = 1;
constexpr Vec3 HIT_EFFECT_OFFSET{1, 2, 0};
}  // namespace

void PlayerPowerups::OnCreate() {
    // The signal outlives this component, so earlier listeners are dropped here, before OnStart
    // adds its own.
    EndingSignals::onCollideObstacle.Clear();
}

void PlayerPowerups::OnStart() {
    pM = node->Get<PlayerMovement>();
    // The originals must be read before ResetAllPowerups below, which writes them back.
    originalSpeed = pM->poweredSpeed;
    originalSize = node->Child(0)->LocalScale();
    originalLayer = node->Get<Collider>()->layer;
    EndingSignals::onCollideObstacle.Add(this, &PlayerPowerups::OnCollideObstacle);
    ResetAllPowerups();
}

void PlayerPowerups::ActivateSpeedPowerup(float multiplier, float duration, Vec3 position) {
    ResetAllPowerups();
    particleBattery->UseParticle(position);
    pM->SetIsSpeed(true);
    // Multiplies the original speed, as the reset has just restored it: at 10 and a multiplier of
    // 1.5, a second pickup gives 15 again, not 22.5.
    pM->poweredSpeed *= multiplier;
    pM->MonsterParticle().ActriveRunSmoke(true);
    trail->SetActive(true);
    StartRoutine(EndAfter(duration));
}

void PlayerPowerups::ActivateInvulnerablePowerup(float duration) {
    ResetAllPowerups();
    SignalsAudio::OnPlay("SFX_Power_Up_Infinite_Runner_Invulnerability");
    Invulnerable = true;
    pM->MonsterParticle().ActriveBarrier(true);
    StartRoutine(EndAfter(duration));
}

void PlayerPowerups::ActivateSizePowerup(float sizeMultiplier, float duration) {
    ResetAllPowerups();
    SignalsAudio::OnPlay("SFX_Power_Up_Infinite_Runner_Size");
    node->Child(0)->SetLocalScale(originalSize * sizeMultiplier);
    StartRoutine(EndAfter(duration));
}

Routine PlayerPowerups::EndAfter(float duration) {
    co_await Seconds(duration);
    // Restore is called directly because ResetAllPowerups would stop the very routine that is
    // running.
    Restore();
    // A runner that has been stopped or hit gets its values back without smoke or sound. In the
    // air the walk smoke stays off, and the landing starts it.
    if (pM->CanMove()) {
        pM->MonsterParticle().ActriveWalkSmoke(pM->IsGrounded());
        SignalsAudio::OnPlay("SFX_Action--power-down");
    }
}

void PlayerPowerups::ResetAllPowerups() {
    // Without this, the timer of an earlier power-up would cut the new one short.
    StopAllRoutines();
    Restore();
}

void PlayerPowerups::Restore() {
    pM->poweredSpeed = originalSpeed;
    node->Get<Collider>()->layer = originalLayer;
    node->Child(0)->SetLocalScale(originalSize);
    pM->MonsterParticle().ActriveRunSmoke(false);
    pM->MonsterParticle().ActriveBarrier(false);
    pM->SetIsSpeed(false);
    trail->SetActive(false);
    Invulnerable = false;
}

void PlayerPowerups::OnCollideObstacle(const Ref<Node>& obstacle) {
    if (Invulnerable) {
        const Ref<Rigidbody> body = obstacle->Get<Rigidbody>();
        body->SetVelocity(KNOCK_VELOCITY);
        body->SetAngularVelocity(KNOCK_SPIN);
        Destroy(obstacle, KNOCKED_LIFETIME);
    } else if (pM->CanMove()) {
        ResetAllPowerups();
        particleColideObstacle->UseParticle(node->Position() + HIT_EFFECT_OFFSET);
        pM->EndFall();
    }
}

}  // namespace zibbo
