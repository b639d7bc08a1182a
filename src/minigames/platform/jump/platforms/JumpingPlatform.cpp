/*
 * Holds only the component's macro; the bounce is inline in the header.
 */
#include "minigames/platform/jump/platforms/JumpingPlatform.h"

namespace zibbo {

COMPONENT(JumpingPlatform)

}  // namespace zibbo
