#pragma once

#include "core/Game.h"

namespace zibbo {

/// What the parts of the rocket flight say to each other.
struct SignalsFlappyMonster {
    /// Every frame while a finger is down.
    SIGNAL(OnTouch)
    SIGNAL(OnCollisionObstacle)
};

}  // namespace zibbo
