/*
 * Registers a component that holds data and has no behaviour.
 */
#include "minigames/platform/runner/powerups/SoundObstacle.h"

namespace zibbo {

COMPONENT(SoundObstacle)

}  // namespace zibbo
