#pragma once

#include "core/Game.h"

namespace zibbo {

/// Travels to and fro, `xRange` to each side of where it was shown.
class MobileItem : public Component {
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    float xRange = 0;
    /// It turns this near to an end; with 0 it stays at the first.
    float minDist = 0;
    float speed = 0;
    FIELDS(xRange, minDist, speed)

    Vec2 rightPoint{0};
    Vec2 leftPoint{0};
    Vec2 currentPoint{0};
};

}  // namespace zibbo
