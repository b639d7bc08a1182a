/*
 * Registers a component that only holds settings and runs no logic.
 */
#include "minigames/platform/jump/legacy/DoodleJump_PlatformSpawner.h"

namespace zibbo {

COMPONENT(DoodleJump_PlatformSpawner)

}  // namespace zibbo
