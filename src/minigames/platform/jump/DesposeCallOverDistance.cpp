/*
 * Measures the distance to the target in x and y only, so a difference in depth never triggers the
 * call.
 */
#include "minigames/platform/jump/DesposeCallOverDistance.h"

namespace zibbo {

COMPONENT(DesposeCallOverDistance)

void DesposeCallOverDistance::StartCheckingDistance(Ref<Node> newTarget, std::function<void()> call) {
    // An empty target turns the check off. With a target set, the call must not be empty.
    target = std::move(newTarget);
    desposeCall = std::move(call);
}

void DesposeCallOverDistance::OnFrame() {
    if (target && glm::distance(Vec2(node->Position()), Vec2(target->Position())) > DesposeDistance) {
        desposeCall();
    }
}

}  // namespace zibbo
