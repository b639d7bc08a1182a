/*
 * Keeps one random entry of `powerups` from the start, and bounces with its force if that entry is
 * a trampoline.
 */
#include "minigames/platform/jump/platforms/PowerupPlatform.h"

namespace zibbo {

COMPONENT(PowerupPlatform)

void PowerupPlatform::OnStart() {
    const Powerups drawn = Random::Pick(powerups);
    powType = drawn.type;
    powerupDuration = drawn.duration;
    powerupForce = drawn.force;
}

void PowerupPlatform::OnPlatformContact(DoodleJump_Displacement& player) {
    if (powType == PowerupTypes::Trampoline) {
        player.OnPlatformContact(powerupForce);
    }
}

}  // namespace zibbo
