#pragma once

#include "core/Game.h"

namespace zibbo {

struct PowerupData {
    std::string name;
    Ref<Node> prefab;
    float duration = 0;
    FIELDS(name, prefab, duration)
};

/// Puts one of its power-ups on one of its points as it starts.
class PowerupSpawner : public Component {
public:
    void SpawnRandomPowerup();

private:
    void OnStart() override { SpawnRandomPowerup(); }

    std::vector<PowerupData> powerups;
    std::vector<Ref<Node>> spawnPoints;
    FIELDS(powerups, spawnPoints)
};

}  // namespace zibbo
