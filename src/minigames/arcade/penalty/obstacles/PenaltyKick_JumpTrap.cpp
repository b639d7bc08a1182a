/*
 * Throws the ball upwards with one impulse, then stays quiet, as the throw uses up
 * `trapActivated`.
 */
#include "minigames/arcade/penalty/obstacles/PenaltyKick_JumpTrap.h"

#include "core/signals/SignalsAudio.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

namespace zibbo {

COMPONENT(PenaltyKick_JumpTrap)

void PenaltyKick_JumpTrap::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> ball = other.AttachedBody();
    // The exchange stands last, so that something other than the ball does not spend the trap.
    if (ball && other.HasTag("Ball") && std::exchange(trapActivated, false)) {
        ball->AddImpulse({0, impulseForce});
        node->Get<Animator>()->Play("Bump");
        SignalsAudio::OnPlay("SFX_Action--spring");
    }
}

}  // namespace zibbo
