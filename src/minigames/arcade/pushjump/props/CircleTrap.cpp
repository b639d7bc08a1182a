/*
 * Scales the turn by the frame's time, so the speed does not depend on the frame rate.
 */
#include "minigames/arcade/pushjump/props/CircleTrap.h"

namespace zibbo {

COMPONENT(CircleTrap)

}  // namespace zibbo
