#include "engine/ui/ContentSizeFitter.h"

namespace engine {

COMPONENT(ContentSizeFitter)

void ContentSizeFitter::Arrange(int axis) {
    // On a stretched axis the size never comes out exact, and chasing it would move the whole subtree every frame.
    constexpr float CLOSE_ENOUGH = 0.01F;
    if (!Fits(axis)) {
        return;
    }
    item.Watch(node);
    Vec2 size = node->Rect().Size();
    if (const float wanted = item.PreferredSize(axis); std::abs(size[axis] - wanted) > CLOSE_ENOUGH) {
        size[axis] = wanted;
        node->Rect().SetSize(size);
    }
}

}  // namespace engine
