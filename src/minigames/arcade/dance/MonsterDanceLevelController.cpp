/*
 * Registers the component, whose only override is in the header.
 */
#include "minigames/arcade/dance/MonsterDanceLevelController.h"

namespace zibbo {

COMPONENT(MonsterDanceLevelController)

}  // namespace zibbo
