#pragma once

#include <glm/gtc/quaternion.hpp>

#include "core/Game.h"

namespace zibbo {

/// A placement as plain data.
struct Transform {
    Vec3 position{0};
    Vec3 rotation{0};  ///< Euler angles in degrees.
    Vec3 scale{1};
    FIELDS(position, rotation, scale)

    /// Turns about z, then x, then y, as a node does.
    glm::quat rotationEuler() const {
        return glm::angleAxis(Radians(rotation.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(rotation.x), Vec3(1, 0, 0)) *
               glm::angleAxis(Radians(rotation.z), Vec3(0, 0, 1));
    }
};

}  // namespace zibbo
