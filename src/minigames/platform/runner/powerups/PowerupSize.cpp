/*
 * Spends the item and passes its multiplier and duration on.
 */
#include "minigames/platform/runner/powerups/PowerupSize.h"

namespace zibbo {

COMPONENT(PowerupSize)

void PowerupSize::ActivatePowerup(Collider& player) {
    TakenBy(player).ActivateSizePowerup(sizeMultiplier, duration);
}

}  // namespace zibbo
