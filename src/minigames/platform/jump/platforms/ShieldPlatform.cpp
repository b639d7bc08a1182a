/*
 * Hands the player the shield while `Rider` finds one, and otherwise just bounces.
 */
#include "minigames/platform/jump/platforms/ShieldPlatform.h"

namespace zibbo {

COMPONENT(ShieldPlatform)

void ShieldPlatform::OnPlatformContact(DoodleJump_Displacement& player) {
    if (Rider(shield)) {
        player.OnShieldContact(force, shield);
    } else {
        player.OnPlatformContact(force);
    }
}

}  // namespace zibbo
