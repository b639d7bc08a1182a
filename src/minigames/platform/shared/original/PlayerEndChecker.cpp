/*
 * Turns a low position or a touched obstacle into an ending signal. It keeps no record of what it
 * has sent, so listeners must cope with repeats.
 */
#include "minigames/platform/shared/original/PlayerEndChecker.h"

#include "engine/physics/Collider.h"
#include "minigames/frame/EndingSignals.h"

namespace zibbo::Original {

COMPONENT_AS(PlayerEndChecker, "Original.PlayerEndChecker")

void PlayerEndChecker::OnFrame() {
    if (node->Position().y < yPosition) {
        EndingSignals::onGameOver();
    }
}

void PlayerEndChecker::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Obstacle")) {
        EndingSignals::onCollideObstacle(other.node);
    }
}

}  // namespace zibbo::Original
