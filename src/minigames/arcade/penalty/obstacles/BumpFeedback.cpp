/*
 * Answers a collision with the ball, and no other, by playing the configured sound and, where the
 * node has an animator, its bump.
 */
#include "minigames/arcade/penalty/obstacles/BumpFeedback.h"

#include "core/signals/SignalsAudio.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

namespace zibbo {

COMPONENT(BumpFeedback)

void BumpFeedback::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider->HasTag("Ball")) {
        return;
    }
    SignalsAudio::OnPlay(sound);
    if (const Ref<Animator> anim = node->Get<Animator>()) {
        anim->Play("Bump");
    }
}

}  // namespace zibbo
