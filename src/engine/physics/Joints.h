#pragma once

#include "engine/physics/Rigidbody.h"

namespace engine {

/// Ties another body to the one on its node, as the two stand when both are first in the world. They no longer collide
/// with each other. Without a `connectedBody` it does nothing.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    FIELDS(connectedBody)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Holds the two rigidly together.
class FixedJoint : public Joint {};

/// On a vehicle's body: the connected wheel turns about its centre, on a spring along the vehicle's vertical.
class WheelJoint : public Joint {
public:
    /// The spring's swings a second, and the share of critical damping.
    float frequency = 4;
    float dampingRatio = 0.7F;
    bool useMotor = false;
    /// Degrees a second, counter-clockwise: a negative speed drives to the right.
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
    FIELDS_WITH(Joint, frequency, dampingRatio, useMotor, motorSpeed, maxMotorTorque)
};

}  // namespace engine
