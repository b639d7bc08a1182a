/*
 * Measures the right edge once, at the start, and mirrors it for the left.
 */
#include "minigames/platform/shared/OutOfScreenReappear.h"

#include "engine/render/Camera.h"

namespace zibbo {

COMPONENT(OutOfScreenReappear)

void OutOfScreenReappear::OnStart() {
    screenRightValue = Camera::Main()->VisibleArea().Max().x;
}

void OutOfScreenReappear::OnFrame() {
    const Vec3 position = node->Position();
    if (std::abs(position.x) > screenRightValue) {
        // With the edge at 5, x = 5.2 becomes -5, which is not beyond it.
        node->SetPosition(Vec3(-Sign(position.x) * screenRightValue, position.y, 0));
    }
}

}  // namespace zibbo
