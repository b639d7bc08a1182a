/*
 * Sets the car's position anew each frame, `xCarOffset` across from this node and 1 above it.
 */
#include "minigames/arcade/hill/EndPlatform.h"

namespace zibbo {

COMPONENT(EndPlatform)

void EndPlatform::OnFrame() {
    car->SetPosition(node->Position() + Vec3(xCarOffset, 1, 0));
}

}  // namespace zibbo
