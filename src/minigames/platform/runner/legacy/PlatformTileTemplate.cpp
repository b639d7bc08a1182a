/*
 * Registers a kind of ground that adds no spawning of its own.
 */
#include "minigames/platform/runner/legacy/PlatformTileTemplate.h"

namespace zibbo {

COMPONENT(PlatformTileTemplate)

}  // namespace zibbo
