/*
 * Flies the player by hand: each frame Jump turns the touch state into a pose, effects and an
 * upward velocity, adds gravity and moves the node itself, while the body is not simulated. Stop
 * ends the flight by disabling the component, so the fail smoke and the collider are left to
 * OnDisable.
 */
#include "minigames/arcade/flappy/Movement.h"

#include "core/signals/SignalsAudio.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"

namespace zibbo {

COMPONENT(Movement)

namespace {
constexpr float STOPPED_CAMERA_OFFSET = 0.25F;
}

void Movement::SetStaticPlay(const std::string& name) {
    // Empty until a player has started, and then the call does nothing.
    if (staticAnim) {
        staticAnim->speed = 1;
        staticAnim->Play(name);
    }
}

void Movement::OnCreate() {
    rb = node->Get<Rigidbody>();
    ResetPlay();
}

void Movement::OnStart() {
    staticAnim = anim;
    SetPlay("FlappyIdle");
    rb->simulated = false;
    ShowNormalSmoke(true);
}

void Movement::Jump() {
    // Time stands still under the intro and the pause panel, whose buttons are no taps of the game.
    if (Time::Delta() == 0) {
        return;
    }
    if (!collided) {
        if (Input::TouchCount() == 0) {
            SetPlay("FlappyIdle");
        } else if (Input::WasPressed()) {
            SetPlay("FlappyPoseUp");
            SignalsAudio::OnPlay("SFX_Action--flap");
            ShowNormalSmoke(false);
            Show(fireImpuseParticles, true);
            Show(fireImpuseParticles2, true);
            // Replaces the velocity instead of adding to it, so a tap lifts equally from any fall.
            // A jumpForce of 4.9 against a gravity of -9.8 rises for about half a second.
            direction = Vec3(0, jumpForce, 0);
        } else {
            ShowNormalSmoke(true);
        }
    }
    // Stands outside the check of collided, so a player whose input is blocked still falls.
    direction.y += gravity * Time::Delta();
    node->Move(direction * Time::Delta());
}

void Movement::OnDisable() {
    ShowNormalSmoke(false);
    Show(failSmokeParticle, true);
    Show(failSmokeParticle2, true);
    node->GetInChildren<BoxCollider>(true)->SetEnabled(false);
    rb->simulated = false;
}

void Movement::Stop() {
    follower->offsets.x = STOPPED_CAMERA_OFFSET;
    SetEnabled(false);
    gravity = 0;
    rb->SetType(BodyType::Static);
}

void Movement::Show(const Ref<Node>& effect, bool shown) {
    effect->SetActive(shown);
    // Each effect node must carry a ParticleSystem, as it is used unchecked.
    const Ref<ParticleSystem> particles = effect->Get<ParticleSystem>();
    shown ? particles->Play() : particles->Stop();
}

Routine Movement::ShowDelay(Ref<Node> obj, float delay) {
    co_await Seconds(delay);
    Show(obj, true);
}

Routine Movement::HideDelay(Ref<Node> obj, float delay) {
    co_await Seconds(delay);
    Show(obj, false);
}

void Movement::ShowNormalSmoke(bool shown) {
    Show(normalSmokeParticle, shown);
    Show(normalSmokeParticle2, shown);
}

}  // namespace zibbo
