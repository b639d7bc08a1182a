/*
 * Registers the component; its header adds just a loading step to StageLevelController.
 */
#include "minigames/arcade/falling/FallingItemsLevelController.h"

namespace zibbo {

COMPONENT(FallingItemsLevelController)

}  // namespace zibbo
