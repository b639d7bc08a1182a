/*
 * Registers the component and its EndFall action, which raises a shared signal.
 */
#include "minigames/platform/shared/PlayerAnimEvents.h"

namespace zibbo {

COMPONENT(PlayerAnimEvents)
ACTION(PlayerAnimEvents, EndFall)

}  // namespace zibbo
