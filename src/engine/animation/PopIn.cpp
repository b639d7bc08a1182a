/*
 * Shrinks a node when it is enabled and eases it back to the scale it had, using unscaled time.
 */
#include "engine/animation/PopIn.h"

namespace engine {

COMPONENT(PopIn)

void PopIn::OnEnable() {
    elapsed = 0;
    fullScale = Vec2(node->LocalScale());
    node->SetLocalScale(*fullScale * from);
}

void PopIn::OnFrame() {
    if (!fullScale) {
        return;
    }
    elapsed += Time::UnscaledDelta();
    if (elapsed >= delay + seconds) {
        // Restores the exact scale and clears fullScale, so later frames, or a later disable,
        // leave the node's scale alone.
        OnDisable();
    } else {
        node->SetLocalScale(*fullScale *
                            glm::mix(from, 1.0F, Eased(ease, InverseLerp(delay, delay + seconds, elapsed))));
    }
}

void PopIn::OnDisable() {
    if (fullScale) {
        node->SetLocalScale(*std::exchange(fullScale, std::nullopt));
    }
}

}  // namespace engine
