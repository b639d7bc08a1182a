#include "minigames/arcade/daduze/FlappyMonsterPointer.h"

#include "engine/physics/Collider.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(FlappyMonsterPointer)

void FlappyMonsterPointer::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Points") && std::exchange(lastGate, other.node) != other.node) {
        SignalsMinigame::OnAddPoins(1);
    }
}

void FlappyMonsterPointer::OnFrame() {
    // Back in its pool, it will return as a new gate.
    if (lastGate && !lastGate->IsActive()) {
        lastGate = {};
    }
}

}  // namespace zibbo
