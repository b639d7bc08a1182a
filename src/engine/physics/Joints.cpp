/*
 * Enters a joint in the physics world when it is enabled and removes it when disabled.
 */
#include "engine/physics/Joints.h"

#include "engine/physics/internal/World.h"

namespace engine {

COMPONENT(FixedJoint)
COMPONENT(WheelJoint)

void Joint::OnEnable() {
    physics::World::Get().Add(*this);
}

void Joint::OnDisable() {
    physics::World::Get().Remove(*this);
}

}  // namespace engine
