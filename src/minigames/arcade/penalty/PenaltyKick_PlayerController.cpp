/*
 * Registers the monster that takes the kicks as a component.
 */
#include "minigames/arcade/penalty/PenaltyKick_PlayerController.h"

namespace zibbo {

COMPONENT(PenaltyKick_PlayerController)

}  // namespace zibbo
