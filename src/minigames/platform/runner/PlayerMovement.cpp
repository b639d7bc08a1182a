/*
 * Moves the runner frame by frame while canMove holds: it notes a fall, pushes forward, updates
 * the ground state and then turns a touch into a jump. The ground state decides which smoke shows
 * and when the jumps are refilled. Stop suspends all this and can be undone, while EndFall plays
 * the fatal tumble and reports its end through the callback.
 */
#include "minigames/platform/runner/PlayerMovement.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "minigames/platform/shared/sprint/PlayerEndChecker.h"

namespace zibbo {

COMPONENT(PlayerMovement)

namespace {
/// In lengths of the fall's animation, so that it lies still for a moment.
constexpr float FALL_END = 1.5F;
}  // namespace

void PlayerMovement::OnStart() {
    monsterParticle = MonsterParticleController::Of(*GetModel());
    offset = {node->Get<BoxCollider>()->size.x / 2, 0};
    // The configured count is also the full count that a landing restores, so it is copied before
    // a jump can lower it.
    originalJumpsRemaining = jumpsRemaining;
    monsterParticle->ActriveWalkSmoke(true);
    anim->Play("RunCycle");
}

void PlayerMovement::OnModelAdded(const Ref<Node>& model) {
    // A monster from another scene has no barrier or smoke, so it takes those of the one that it replaces.
    if (!MonsterParticleController::Of(*model)) {
        DestroyImmediate(model->Find("Particles"));
        node->GetInChildren<MonsterParticleController>()->node->SetParent(model, false);
    }
    monsterParticle = MonsterParticleController::Of(*model);
}

// Looked up on first use, because Stop may need the body before OnStart has run.
Rigidbody& PlayerMovement::Body() {
    if (!rB) {
        rB = node->Get<Rigidbody>();
    }
    return *rB;
}

void PlayerMovement::OnFrame() {
    if (!canMove) {
        return;
    }
    CheckFall();
    Run();
    // Checked before the touch is read, so that a landing on this frame refills the jumps before
    // Jump counts them.
    CheckGround();
    if (Input::WasPressed()) {
        Jump();
    }
}

void PlayerMovement::CheckFall() {
    isFalling = Body().Velocity().y < 0 && !isGrounded;
    // hasFall lets the trigger fire once instead of on each frame of the descent; the next jump
    // clears it.
    if (isFalling && !std::exchange(hasFall, true)) {
        anim->SetTrigger("fallingTrigger");
    }
}

void PlayerMovement::Run() {
    Body().AddImpulse({normalSpeed, 0});
    // The push is added every frame, so without this limit the speed would keep growing. With a
    // top speed of 8, a push to 9.5 is cut back to 8.
    Body().SetVelocityX(std::clamp(Body().Velocity().x, -poweredSpeed, poweredSpeed));
}

// Acts only when the ground state changes, so triggers, smoke and sound come once per landing or
// take-off.
void PlayerMovement::CheckGround() {
    if (FindsGround() == isGrounded) {
        return;
    }
    isGrounded = !isGrounded;
    if (!isGrounded) {
        monsterParticle->ActriveWalkSmoke(false);
        monsterParticle->ActriveRunSmoke(false);
        return;
    }
    // A fall that begins on the frame of the landing would otherwise be played on the ground.
    anim->ResetTrigger("fallingTrigger");
    anim->SetTrigger("groundedTrigger");
    isPoweredSpeed ? monsterParticle->ActriveRunSmoke(true) : monsterParticle->ActriveWalkSmoke(true);
    // Refills the jumps and compares the old count in one step. With 2 jumps, landing with 1 left
    // brings dust and sound; running off an edge and landing with both left brings neither.
    if (std::exchange(jumpsRemaining, originalJumpsRemaining) < originalJumpsRemaining) {
        monsterParticle->ActriveDustAfterJump(true);
        SignalsAudio::OnPlay("SFX_Action--land");
    }
}

bool PlayerMovement::FindsGround() const {
    // Three rays, from the middle and both sides, keep the runner grounded while any part of its
    // width is still over an edge.
    return std::ranges::any_of(std::array{Vec2(0), offset, -offset}, [this](Vec2 side) {
        return Physics::Raycast(Vec2(node->Position()) + side, -Vec2(node->Up()), rayLenght, groundLM).has_value();
    });
}

void PlayerMovement::Jump() {
    if (jumpsRemaining <= 0) {
        return;
    }
    SignalsAudio::OnPlay(jumpsRemaining == originalJumpsRemaining ? "SFX_Action--jump" : "SFX_Action--double-jump");
    Body().SetVelocityY(jumpForce);
    anim->SetTrigger("jumpingTrigger");
    hasFall = false;
    --jumpsRemaining;
}

// Setting it only records which smoke a landing starts, and the caller lights the run smoke
// itself; clearing it also puts that smoke out.
void PlayerMovement::SetIsSpeed(bool value) {
    isPoweredSpeed = value;
    if (!value) {
        monsterParticle->DiableRunSmoke();
    }
}

void PlayerMovement::Stop(bool stop, bool isEndGame) {
    if (isEndGame) {
        PlaySoundDead();
    }
    canMove = !stop;
    anim->speed = stop ? 0 : 1;
    Body().SetType(stop ? BodyType::Static : BodyType::Dynamic);
    node->Get<Sprint::PlayerEndChecker>()->SetEnabled(!stop);
}

// Stop would not do here: it sets the animator's speed to 0, and the fall would never reach the
// time that WaitForFall waits for.
void PlayerMovement::EndFall() {
    canMove = false;
    monsterParticle->ActriveWalkSmoke(false);
    SetVelocity(Vec2(0));
    SetPlay("Fall");
    PlaySoundDead();
    StartRoutine(WaitForFall());
}

Routine PlayerMovement::WaitForFall() {
    // The name is checked too, since the time of a run cycle still playing could already be past
    // FALL_END and end the wait at once.
    while (!anim->IsPlaying("Fall") || anim->NormalizedTime() < FALL_END) {
        co_await NextFrame();
    }
    if (endFallCallback) {
        endFallCallback();
    }
}

void PlayerMovement::PlaySoundDead() {
    SignalsMonsterAudio::OnPlay(MonsterAudio::death);
}

bool PlayerMovement::DetectUI() {
    return EventSystem::IsOverUi(Input::PointerPosition());
}

}  // namespace zibbo
