/*
 * Registers the component through which a spawner hands over a duration.
 */
#include "minigames/platform/runner/powerups/PowerupRefs.h"

namespace zibbo {

COMPONENT(PowerupRefs)

}  // namespace zibbo
