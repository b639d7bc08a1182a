/*
 * Registers the steady turning of an obstacle as a component.
 */
#include "minigames/arcade/penalty/obstacles/PenaltyKickRotateFunction.h"

namespace zibbo {

COMPONENT(PenaltyKickRotateFunction)

}  // namespace zibbo
