/*
 * Measures the full distance to the camera each frame, so differences in height and depth count
 * towards the threshold too.
 */
#include "minigames/arcade/pushjump/props/CheckPointAutoDestroy.h"

#include "engine/render/Camera.h"

namespace zibbo {

COMPONENT(CheckPointAutoDestroy)

void CheckPointAutoDestroy::OnFrame() {
    if (glm::distance(node->Position(), Camera::Main()->node->Position()) > distanceThreshold) {
        Destroy(node);
    }
}

}  // namespace zibbo
