#pragma once

#include "core/Game.h"

namespace zibbo {

/// One stretch of the push jump. Heights are in the world; weights and chances are in percent.
struct PushJump_Difficulty {
    std::string description;
    /// A platform stands one gap and one whole width to the right of the last one's middle.
    float normalPlatformMinSpawnDistX = 0;
    float normalPlatformMaxSpawnDistX = 0;
    float normalPlatformMinSpawnDistY = 0;
    float normalPlatformMaxSpawnDistY = 0;
    /// The heights of the last template but one, the moving platform.
    float minSpawnDistY = 0;
    float maxSpawnDistY = 0;
    float spawnProbabilityNormalPlatform = 0;
    float spawnProbabilityThickPlatform = 0;
    float spawnProbabilityThinPlatform = 0;
    float spawnProbabilityExtraThinPlatform = 0;
    float spawnProbabilityMobilePlatform = 0;
    float spawnProbabilityRockPlatform = 0;
    /// The next row begins with this many platforms made; traps start afresh with this many reached.
    int nextLevelScore = 0;
    float maxDistanceYTrap = 0;
    float minDistanceYTrap = 0;
    float firstSpawnChance = 0;
    float spawnProbabilityStaticTrap = 0;
    float spawnProbabilityMobileTrap = 0;
    float spawnProbabilityCircleTrap = 0;
    /// Added to the chance of a trap by each platform.
    float addSpawnChance = 0;
    FIELDS(description, normalPlatformMinSpawnDistX, normalPlatformMaxSpawnDistX, normalPlatformMinSpawnDistY,
           normalPlatformMaxSpawnDistY, minSpawnDistY, maxSpawnDistY, spawnProbabilityNormalPlatform,
           spawnProbabilityThickPlatform, spawnProbabilityThinPlatform, spawnProbabilityExtraThinPlatform,
           spawnProbabilityMobilePlatform, spawnProbabilityRockPlatform, nextLevelScore, maxDistanceYTrap,
           minDistanceYTrap, firstSpawnChance, spawnProbabilityStaticTrap, spawnProbabilityMobileTrap,
           spawnProbabilityCircleTrap, addSpawnChance)
};

/// The stretches in order. The last goes on for ever.
class PushJump_DifficultyArray : public Asset {
public:
    std::vector<PushJump_Difficulty> pushJumpArray;
    FIELDS(pushJumpArray)
};

}  // namespace zibbo
