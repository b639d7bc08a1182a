/*
 * Copies the player's x each frame; its presence on an obstacle tells PushJumpLevelController that
 * the player fell.
 */
#include "minigames/arcade/pushjump/props/DeathZone.h"

namespace zibbo {

COMPONENT(DeathZone)

}  // namespace zibbo
