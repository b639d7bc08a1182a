/*
 * Registers the patrol of obstacles and goals as a component.
 */
#include "minigames/arcade/penalty/obstacles/PenaltyKickMoveFunction.h"

namespace zibbo {

COMPONENT(PenaltyKickMoveFunction)

}  // namespace zibbo
