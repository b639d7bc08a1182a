/*
 * Deadens its own bounce at the ball's first touch by swapping its body's material.
 */
#include "minigames/arcade/penalty/obstacles/PenaltyKick_Basketball.h"

namespace zibbo {

COMPONENT(PenaltyKick_Basketball)

void PenaltyKick_Basketball::OnCollisionEnter(const Collision& collision) {
    if (collision.collider->HasTag("Ball")) {
        _rb2d->material = noBounceMaterial;
    }
}

}  // namespace zibbo
