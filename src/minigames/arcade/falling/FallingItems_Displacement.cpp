/*
 * Moves the monster in two separate ways: running shifts the node each frame by the held
 * direction, while a dash is an impulse on the rigid body, cut off after dashDuration. The
 * direction buttons only set displacementDir for OnFrame to act on, but the dash button pushes at
 * once. The flow state switches running, physics and animation together through Stop.
 */
#include "minigames/arcade/falling/FallingItems_Displacement.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(FallingItems_Displacement)
ACTION(FallingItems_Displacement, OnPointerDownLeft)
ACTION(FallingItems_Displacement, OnPointerDownRight)
ACTION(FallingItems_Displacement, OnPointerUpMove)
ACTION(FallingItems_Displacement, OnPointerClickDash)
ACTION(FallingItems_Displacement, PlaySoundDead)
ACTION(FallingItems_Displacement, PlaySoundDamage)
ACTION(FallingItems_Displacement, PlayDamageAnim)

void FallingItems_Displacement::OnCreate() {
    rB = node->Get<Rigidbody>();
    SignalsMinigame::_OnChangeState.Add(this, &FallingItems_Displacement::OnChangeState);
}

void FallingItems_Displacement::OnStart() {
    if (jetPack) {
        jetPack->SetActive(false);
    }
    SetInitialValues();
    // A full timer means that no dash is under way, so AnimateDash does not open with the dash
    // clip.
    dashTimer = dashDuration;
}

void FallingItems_Displacement::SetInitialValues() {
    screenWidth = Screen::Width();
    halfScreen = screenWidth / 2;
}

void FallingItems_Displacement::OnChangeState(MinigameFlowState state) {
    // The body stops too, or a dash would slide on through the pause.
    Stop(state != MinigameFlowState::PLAING, false);
    anim->speed = canMoce ? 1 : 0;
    // A button that is hidden under the finger never reports its release.
    OnPointerUpMove();
}

void FallingItems_Displacement::Stop(bool pause, bool isEndGame) {
    canMoce = !pause;
    rB->simulated = !pause;
    if (isEndGame) {
        PlaySoundDead();
    }
}

// With the frames, since moves at the slower physics steps would judder.
void FallingItems_Displacement::Run() {
    moving = displacementDir.x != 0;
    monsterAnimatorPartsController->Play(moving ? "Run" : "Idle");
    if (moving) {
        node->Move(Vec2(displacementDir.x * speed * Time::Delta(), 0));
        isRight = displacementDir.x > 0;
        playerModel->SetLocalEulerAngles({0, isRight ? 0 : 180, 0});
    }
}

void FallingItems_Displacement::OnPointerClickDash() {
    // A press during the cooldown is dropped, not kept for later. The exchange also spends the
    // dash, which makes OnFrame run CoolDown until the next one is ready.
    if (!std::exchange(canDash, false)) {
        return;
    }
    // Clears any leftover speed, so that each dash starts from rest with the same push.
    rB->SetVelocity({0, 0});
    // Run turns playerModel and not this node, so the node's right stays put and the sign must
    // carry the facing.
    rB->AddImpulse(Vec2(node->Right()) * (isRight ? dashForce : -dashForce));
    particleDash->UseParticle(node->Position());
    dashTimer = 0;
    dashTrail->emitting = true;
}

void FallingItems_Displacement::OnFrame() {
    if (!canMoce) {
        return;
    }
    Run();
    if (enableDash) {
        TimeDash();
        AnimateDash();
    }
    if (!canDash) {
        CoolDown();
    }
}

void FallingItems_Displacement::TimeDash() {
    // Running moves the node without giving the body any velocity, so sideways velocity here
    // stands for a dash.
    if (rB->Velocity().x == 0) {
        return;
    }
    if (dashTimer <= dashDuration) {
        dashTimer += Time::Delta();
    } else {
        rB->SetVelocity({0, 0});
        dashTrail->emitting = false;
        dashImage->fillAmount = 0;
    }
}

void FallingItems_Displacement::AnimateDash() {
    if (dashTimer < dashDuration) {
        // Played while the dash lasts; afterwards a clip is chosen only when the body has no
        // vertical speed.
        anim->Play("Dash");
    } else if (rB->Velocity().y == 0) {
        anim->Play(moving ? "RunCycle" : "Idle");
    }
    anim->SetFloat("speed", rB->Velocity().y);
}

void FallingItems_Displacement::CoolDown() {
    currentDashCooldown += Time::Delta();
    canDash = currentDashCooldown >= dashCooldown;
    // With a dashCooldown of 2, the image is a quarter full after half a second.
    dashImage->fillAmount = canDash ? 1 : currentDashCooldown / dashCooldown;
    if (canDash) {
        currentDashCooldown = 0;
    }
}

// The name is taken by value, so that the routine owns it for as long as it runs.
Routine FallingItems_Displacement::DamageAnimation(std::string name, float duration) {
    anim->Play(name);
    co_await Seconds(duration);
}

}  // namespace zibbo
