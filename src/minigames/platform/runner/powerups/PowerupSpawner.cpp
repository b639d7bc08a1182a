/*
 * Picks a power-up and a point independently, at random.
 */
#include "minigames/platform/runner/powerups/PowerupSpawner.h"

#include "minigames/platform/runner/powerups/PowerupRefs.h"

namespace zibbo {

COMPONENT(PowerupSpawner)

void PowerupSpawner::SpawnRandomPowerup() {
    const PowerupData& powerup = Random::Pick(powerups);
    const Ref<Node> point = Random::Pick(spawnPoints);
    // Written straight after creation, so that PowerupBase can copy it in OnStart.
    Instantiate(powerup.prefab, point->Position(), point)->Get<PowerupRefs>()->duration = powerup.duration;
}

}  // namespace zibbo
