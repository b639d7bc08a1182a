/*
 * Counts the trigger calls in which a slow body in play stays on the ground, and past maxBounces
 * changes its material; leaving the ground clears the count and changes it back.
 */
#include "minigames/arcade/penalty/BounceDamper.h"

#include "engine/render/Camera.h"

namespace zibbo {

namespace {
constexpr float DRIBBLING_SPEED = 1;
}

void BounceDamper::OnCreate() {
    body = node->Get<Rigidbody>();
    ChangeBounceMaterial();
}

void BounceDamper::OnTriggerStay(Collider& other) {
    // The count comes last, so it rises only when the other tests pass. With maxBounces 3, the
    // fourth such call makes the change.
    if (other.HasTag("Ground") && IsInPlay() && body->Velocity().x <= DRIBBLING_SPEED &&
        ++currentBounces > maxBounces) {
        ChangeNoBounceMaterial();
        currentBounces = 0;
    }
}

void BounceDamper::OnTriggerExit(Collider& other) {
    if (other.HasTag("Ground")) {
        currentBounces = 0;
        ChangeBounceMaterial();
    }
}

bool BounceDamper::IsOutOfBounds() const {
    // Viewport x runs from 0 to 1 across the view, so only the sides count, not the height.
    const float x = Camera::Main()->WorldToViewport(node->Position()).x;
    return x < 0 || x > 1;
}

}  // namespace zibbo
