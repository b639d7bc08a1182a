#pragma once

#include "core/Game.h"

namespace zibbo {

/// Puts one of its obstacles on one of its points as it starts.
class ObstacleGenerator : public Component {
public:
    void GenerateObstacleAtRandomSpawnPoint();

private:
    void OnStart() override { GenerateObstacleAtRandomSpawnPoint(); }

    std::vector<Ref<Node>> spawnPoints;
    std::vector<Ref<Node>> obstaclePrefabs;
    FIELDS(spawnPoints, obstaclePrefabs)
};

}  // namespace zibbo
