/*
 * Turns an angle back and forth between two limits at a steady speed.
 */
#include "minigames/arcade/flappy/ChangeAngle.h"

namespace zibbo {

COMPONENT(ChangeAngle)

namespace {
constexpr float LOWEST = 15;
constexpr float HIGHEST = 155;
}  // namespace

void ChangeAngle::OnFrame() {
    if (stopRot) {
        return;
    }
    // Between the limits the direction is kept; the clamp below lands exactly on a limit, which
    // turns it.
    angleUp = angle <= LOWEST || (angleUp && angle < HIGHEST);
    angle = Clamp(angle + (angleUp ? rotSpeed : -rotSpeed) * Time::Delta(), LOWEST, HIGHEST);
    node->Child(0)->SetLocalAngle(angle);
}

}  // namespace zibbo
