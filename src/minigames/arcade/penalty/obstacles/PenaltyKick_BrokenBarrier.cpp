/*
 * Lets a fast enough ball break the barrier, judged by the ball's speed at the collision. With
 * `neededSpeedForBroke` at 5, a speed of exactly 5 is not enough.
 */
#include "minigames/arcade/penalty/obstacles/PenaltyKick_BrokenBarrier.h"

#include "core/signals/SignalsAudio.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

namespace zibbo {

COMPONENT(PenaltyKick_BrokenBarrier)

void PenaltyKick_BrokenBarrier::OnCollisionEnter(const Collision& collision) {
    const Ref<Rigidbody> ball = collision.collider->AttachedBody();
    if (ball && collision.collider->HasTag("Ball") && glm::length(ball->Velocity()) > neededSpeedForBroke) {
        // The broken wall no longer blocks the ball or breaks again.
        collision.ownCollider->SetEnabled(false);
        node->Get<Animator>()->Play("Break");
        SignalsAudio::OnPlay("SFX_Action--shield-break");
    }
}

}  // namespace zibbo
