/*
 * Reads input and turns it into steering, rockets and dashes on top of Jumper. Frames handle the
 * collider, the taps and the animation, while physics steps move the player and burn the rocket. A
 * dash runs from StartDash until RunDash has used up its timer, and canDash is false for that
 * whole time. With enableDash off, neither the dash nor Animate runs.
 */
#include "minigames/platform/jump/legacy/Displacement.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace zibbo {

COMPONENT(Displacement)

namespace {
bool IsTouchOverUi() {
    return Input::TouchCount() > 0 && EventSystem::IsOverUi(Input::PointerPosition());
}
}  // namespace

void Displacement::OnStart() {
    Jumper::OnStart();
    // Starting at the limit makes the very first press count as a first tap.
    sinceTap = dashBufferTime;
    dashTimer = dashDuration;
}

void Displacement::OnFrame() {
    if (!canMoce) {
        return;
    }
    UpdateCollider();
    if (enableDash) {
        WatchForDoubleTap();
        RunDash();
        Animate();
    }
}

void Displacement::OnPhysicsStep() {
    if (canMoce) {
        // Steer multiplies by speed as well, so tilt counts it twice: a tilt of 0.5 at speed 4
        // moves 8 units a second.
        Steer(InputDirection() * (gyroscopeEnabled ? speed : 1));
        BurnRocket();
    }
}

float Displacement::InputDirection() const {
    // Keys win over touch, and are heeded even while a finger is on the UI.
    if (gyroscopeEnabled || KeyDirection() != 0) {
        return TiltDirection();
    }
    return IsTouchOverUi() ? 0 : TouchDirection();
}

void Displacement::OnPlatformContact(float pForce) {
    anim->Play("Jumping");
    Jump(pForce);
}

void Displacement::RocketJump(float upwardsForce, float maxVleocity, float duration, Vec3 platformPosition) {
    particleRocket->UseParticle(platformPosition + Vec3(0, rocketParticlesYOffset, 0));
    anim->Play("IdleWalkRun");
    StartRocket({.force = upwardsForce,
                 .maxVelocity = maxVleocity,
                 .secondsLeft = duration,
                 .flyingSound = "SFX_Power_Up_Infinite_Jump_Rocket_Flying",
                 .stateAfter = "Falling"});
}

void Displacement::WatchForDoubleTap() {
    sinceTap += Time::Delta();
    if (!Input::WasPressed() && !Input::WasKeyPressed("A") && !Input::WasKeyPressed("D")) {
        return;
    }
    // A press after the wait opens a new pair. With a wait of 0.3 seconds, taps 0.2 apart dash,
    // while taps 0.4 apart only start again.
    if (sinceTap >= dashBufferTime) {
        sinceTap = 0;
    } else if (canDash && !IsTouchOverUi()) {
        StartDash();
    }
}

void Displacement::StartDash() {
    canDash = false;
    rB->SetVelocity({0, 0});
    rB->AddImpulse({InputDirection() * dashForce, 0});
    particleDash->UseParticle(node->Position());
    dashTrail->emitting = true;
}

void Displacement::RunDash() {
    if (canDash) {
        return;
    }
    // The time runs out also against a wall, or it could never dash again.
    dashTimer -= Time::Delta();
    if (dashTimer <= 0) {
        // Stops the player outright, so no sideways speed from the impulse outlasts the dash.
        rB->SetVelocity({0, 0});
        dashTrail->emitting = false;
        dashTimer = dashDuration;
        canDash = true;
    }
}

void Displacement::Animate() {
    constexpr float AT_REST = 0.01F;
    const float rise = rB->Velocity().y;
    if (!canDash) {
        // The dash comes first, as a level dash would otherwise pass for running or standing.
        anim->Play("Dash");
    } else if (std::abs(rise) < AT_REST) {
        anim->Play(InputDirection() != 0 ? "RunCycle" : "Idle");
    }
    anim->SetFloat("speed", rise);
}

}  // namespace zibbo
