/*
 * Reports the landing with the enemy and this node while `Rider` finds one, and otherwise just
 * bounces.
 */
#include "minigames/platform/jump/platforms/EnemyPlatform.h"

namespace zibbo {

COMPONENT(EnemyPlatform)

void EnemyPlatform::OnPlatformContact(DoodleJump_Displacement& player) {
    if (Rider(enemy)) {
        player.OnEnemyPlatformContact(force, enemy, node);
    } else {
        player.OnPlatformContact(force);
    }
}

}  // namespace zibbo
