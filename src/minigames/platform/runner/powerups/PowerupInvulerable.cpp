/*
 * Spends the item and passes its duration to the player's invulnerability.
 */
#include "minigames/platform/runner/powerups/PowerupInvulerable.h"

namespace zibbo {

COMPONENT(PowerupInvulerable)

void PowerupInvulerable::ActivatePowerup(Collider& player) {
    TakenBy(player).ActivateInvulnerablePowerup(duration);
}

}  // namespace zibbo
