#include "minigames/platform/jump/platforms/PowerupPlatform.h"

namespace zibbo {

COMPONENT(PowerupPlatform)

void PowerupPlatform::OnPlatformContact(DoodleJump_Displacement& player) {
    if (drawn.type == PowerupTypes::Trampoline) {
        player.OnPlatformContact(drawn.force);
    }
}

}  // namespace zibbo
