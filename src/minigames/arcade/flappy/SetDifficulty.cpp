/*
 * Registers the component; its work for each frame is inline in the header.
 */
#include "minigames/arcade/flappy/SetDifficulty.h"

namespace zibbo {

COMPONENT(SetDifficulty)

}  // namespace zibbo
