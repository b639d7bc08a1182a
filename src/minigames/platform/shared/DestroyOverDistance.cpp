/*
 * Compares positions at intervals in a routine that ends when its target is gone. Depth is left
 * out of the distance.
 */
#include "minigames/platform/shared/DestroyOverDistance.h"

namespace zibbo {

COMPONENT(DestroyOverDistance)

Routine DestroyOverDistance::CheckDistance(Ref<Node> target) {
    while (target) {
        if (glm::distance(Vec2(node->Position()), Vec2(target->Position())) > destroyDistance) {
            Destroy(node);
        }
        co_await Seconds(rate);
    }
}

}  // namespace zibbo
