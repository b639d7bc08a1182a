/*
 * Spends the item and passes on its multiplier, duration and position.
 */
#include "minigames/platform/runner/powerups/PowerupSpeed.h"

namespace zibbo {

COMPONENT(PowerupSpeed)

void PowerupSpeed::ActivatePowerup(Collider& player) {
    TakenBy(player).ActivateSpeedPowerup(speedMultiplier, duration, node->Position());
}

}  // namespace zibbo
