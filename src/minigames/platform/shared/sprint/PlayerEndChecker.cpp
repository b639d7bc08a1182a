/*
 * Signals the end when the runner reaches either height limit, and answers an obstacle with an
 * effect, a signal and a camera shake, in that order.
 */
#include "minigames/platform/shared/sprint/PlayerEndChecker.h"

#include "engine/physics/Collider.h"
#include "minigames/frame/EndingSignals.h"

namespace zibbo::Sprint {

COMPONENT_AS(PlayerEndChecker, "Sprint.PlayerEndChecker")

void PlayerEndChecker::OnFrame() {
    const float height = node->Position().y;
    // Standing exactly on a limit already counts as out.
    if (hasScreenBorders && (height <= downScreenPosition || height >= upScreenPosition)) {
        EndingSignals::onGameOver();
    }
}

void PlayerEndChecker::OnTriggerEnter(Collider& other) {
    if (!checksObstacles || !other.HasTag("Obstacle")) {
        return;
    }
    if (hitParticle) {
        // Switching it off first restarts an effect still showing from an earlier hit.
        hitParticle->SetActive(false);
        hitParticle->SetActive(true);
    }
    EndingSignals::onCollideObstacle(other.node);
    if (cameraShakeController) {
        cameraShakeController->EnableCameraShake();
    }
}

}  // namespace zibbo::Sprint
