#include "minigames/arcade/pushjump/props/PlatformMovement.h"

namespace zibbo::PushJump {

COMPONENT_AS(PlatformMovement, "PushJump.PlatformMovement")

namespace {
constexpr float ARRIVED = 0.1F;
}

void PlatformMovement::OnStart() {
    for (const Ref<Node>& marker : Scenes::FindAllWithTag("Checkpoint")) {
        if (marker->IsUnder(*node)) {
            checkpoints.push_back(marker->Position());
            marker->SetParent({});
        }
    }
}

void PlatformMovement::OnFrame() {
    if (!isPaused) {
        MovePlatform();
        return;
    }
    pauseTimer += Time::Delta();
    if (pauseTimer >= pauseTime) {
        isPaused = false;
        pauseTimer = 0;
    }
}

void PlatformMovement::MovePlatform() {
    if (checkpoints.empty()) {
        return;
    }
    if (glm::distance(node->Position(), checkpoints[actualCheckpoint]) < ARRIVED) {
        actualCheckpoint = (actualCheckpoint + 1) % checkpoints.size();
        isPaused = true;
    }
    node->SetPosition(MoveTowards(node->Position(), checkpoints[actualCheckpoint], platformSpeed * Time::Delta()));
}

}  // namespace zibbo::PushJump
