#pragma once

#include "engine/Engine.h"

namespace engine {

/// How a surface grips and bounces. Two that meet use the geometric mean of their frictions and the greater
/// bounciness. A change counts from the next step, also for surfaces that already touch.
class PhysicsMaterial : public Asset {
public:
    float friction = 0.4F;
    float bounciness = 0;
    FIELDS(friction, bounciness)
};

}  // namespace engine
