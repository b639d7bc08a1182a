/*
 * Alternates between moving to the next stored point and resting there until pauseTime has passed.
 */
#include "minigames/platform/shared/CheckpointPatrol.h"

namespace zibbo {

namespace {
constexpr float ARRIVED = 0.1F;
}

void CheckpointPatrol::OnStart() {
    for (const Ref<Node>& marker : Scenes::FindAllWithTag("Checkpoint")) {
        if (marker->IsUnder(*node)) {
            // The route is made of positions copied here, so moving a marker later does not change
            // it.
            checkpoints.push_back(marker->Position());
            // Left as a child, the marker would be carried along by the traveller.
            marker->SetParent({});
        }
    }
}

void CheckpointPatrol::OnFrame() {
    if (!isPaused) {
        Travel();
        return;
    }
    pausedTime += Time::Delta();
    if (pausedTime >= pauseTime) {
        isPaused = false;
        pausedTime = 0;
    }
}

void CheckpointPatrol::Travel() {
    if (checkpoints.empty()) {
        return;
    }
    if (glm::distance(node->Position(), checkpoints[actualCheckpoint]) < ARRIVED) {
        // After the last point the index wraps to 0. This frame still takes one step towards the
        // new point before the rest begins.
        actualCheckpoint = (actualCheckpoint + 1) % checkpoints.size();
        isPaused = true;
    }
    node->SetPosition(MoveTowards(node->Position(), checkpoints[actualCheckpoint], Speed() * Time::Delta()));
}

}  // namespace zibbo
