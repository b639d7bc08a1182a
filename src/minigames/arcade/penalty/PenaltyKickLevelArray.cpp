/*
 * Registers the table of difficulty rows as an asset type.
 */
#include "minigames/arcade/penalty/PenaltyKickLevelArray.h"

namespace zibbo {

ASSET(PenaltyKickLevelArray)

}  // namespace zibbo
