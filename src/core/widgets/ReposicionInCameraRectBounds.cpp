/*
 * Turns a fraction of the view into a world point and moves the node there, on enabling or on
 * request.
 */
#include "core/widgets/ReposicionInCameraRectBounds.h"

#include "engine/render/Camera.h"

namespace zibbo {

COMPONENT(ReposicionInCameraRectBounds)

void ReposicionInCameraRectBounds::OnEnable() {
    if (repositionOnEnable) {
        Reposition();
    }
}

void ReposicionInCameraRectBounds::Reposition(float percentX, float percentY) const {
    const Vec2 anchor = Camera::Main()->ViewportToWorld(Vec2(percentX, percentY));
    const Vec3 now = node->Position();
    // A switched-off axis keeps its present world coordinate.
    node->SetPosition(Vec2(useX ? anchor.x : now.x, useY ? anchor.y : now.y));
}

}  // namespace zibbo
