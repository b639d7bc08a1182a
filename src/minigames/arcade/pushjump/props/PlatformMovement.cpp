/*
 * Supplies the patrol's speed, and registers under a name that includes the namespace.
 */
#include "minigames/arcade/pushjump/props/PlatformMovement.h"

namespace zibbo::PushJump {

COMPONENT_AS(PlatformMovement, "PushJump.PlatformMovement")

}  // namespace zibbo::PushJump
