/*
 * Draws a point and an obstacle independently, then places the obstacle there as the point's
 * child.
 */
#include "minigames/platform/runner/ground/ObstacleGenerator.h"

namespace zibbo {

COMPONENT(ObstacleGenerator)

void ObstacleGenerator::GenerateObstacleAtRandomSpawnPoint() {
    const Ref<Node> point = Random::Pick(spawnPoints);
    Instantiate(Random::Pick(obstaclePrefabs), point->Position(), point);
}

}  // namespace zibbo
