#pragma once

#include "core/Game.h"
#include "engine/physics/Layer.h"

namespace zibbo {

/// Throws its node along a curve, until it touches the ground.
class ParabolicMovement : public Component {
    void OnStart() override;
    void OnFrame() override;

    Vec3 direction{0};
    float throwForce = 0;
    float fireAngle = 0;  ///< How high the curve is pulled, in units.
    LayerMask mask;
    float moveSpeed = 0;
    float radius = 0;
    bool detectedGround = false;
    FIELDS(direction, throwForce, fireAngle, mask, moveSpeed, radius, detectedGround)

    Vec3 startPoint{0};
    Vec3 controlPoint{0};
    Vec3 endPoint{0};
    float timer = 0;
};

}  // namespace zibbo
