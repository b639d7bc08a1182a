/*
 * Turns presses and releases into a jump whose height depends on the hold. A frame first checks
 * the ground and refills the air jump, then handles the press, then the release, and last bends
 * the velocity that these have left.
 */
#include "minigames/platform/remake/InfiniteRunnerRemakeJumpController.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/input/Input.h"
#include "minigames/platform/remake/InfiniteRunnerRemakePlayerController.h"
#include "minigames/platform/shared/RestartEffect.h"

namespace zibbo {

COMPONENT(InfiniteRunnerRemakeJumpController)

namespace {
constexpr Vec2 SOLE{0.565F, 0.025F};
constexpr float RISE_KEPT_ON_RELEASE = 0.6F;
/// The share of the hold after which its push fades.
constexpr float FULL_PUSH = 0.5F;
}  // namespace

bool InfiniteRunnerRemakeJumpController::IsGrounded() const {
    return static_cast<bool>(Physics::OverlapCapsule(groundCheck->Position(), SOLE, groundLM));
}

void InfiniteRunnerRemakeJumpController::OnFrame() {
    const bool grounded = IsGrounded();
    if (grounded) {
        // A jump from the ground does not use this up, so one is left for the air. Walking off an
        // edge leaves it too, and that jump then counts as the one in the air.
        jumpsRemaining = 1;
    }
    playerController->anim->SetBool("grounded", grounded);
    if (Input::WasPressed() && jumpsRemaining > 0 && playerController->MayJump()) {
        Jump(grounded);
    }
    if (Input::WasReleased()) {
        CutRise();
    }
    ShapeArc();
}

void InfiniteRunnerRemakeJumpController::Jump(bool fromGround) {
    rb->SetVelocityY(static_cast<float>(jumpPower));
    playerController->anim->SetTrigger("jumpTrigger");
    isJumping = true;
    jumpCounter = 0;
    RestartEffect(jumpParticles, groundCheck->Position());
    SignalsAudio::OnPlay(fromGround ? "SFX_Action--jump" : "SFX_Action--double-jump");
    if (!fromGround) {
        jumpsRemaining = 0;
        SignalsMonsterAudio::OnPlay(MonsterAudio::jump);
    }
}

void InfiniteRunnerRemakeJumpController::CutRise() {
    isJumping = false;
    jumpCounter = 0;
    if (rb->Velocity().y > 0) {
        // Rising at 10, the player goes on at 6. A fall is left as it is.
        rb->SetVelocityY(rb->Velocity().y * RISE_KEPT_ON_RELEASE);
    }
}

void InfiniteRunnerRemakeJumpController::ShapeArc() {
    const Vec2 velocity = rb->Velocity();
    if (velocity.y > 0 && isJumping) {
        jumpCounter += Time::Delta();
        isJumping = jumpCounter <= jumpTime;
        const float held = jumpCounter / jumpTime;
        // With a `jumpTime` of 0.4, the push is full at 0.1 seconds. At 0.3 the held share is
        // 0.75, which leaves a quarter of it.
        const float push = jumpMultiplier * (held <= FULL_PUSH ? 1 : 1 - held);
        rb->SetVelocity(velocity + vecGravity * push * Time::Delta());
    } else if (velocity.y < 0) {
        // `vecGravity` is gravity turned upwards, so adding it lifts and subtracting it pulls
        // down.
        rb->SetVelocity(velocity - vecGravity * fallMultiplier * Time::Delta());
    }
}

}  // namespace zibbo
