#pragma once

#include "minigames/arcade/daduze/PipeCourse.h"

namespace zibbo {

/// How the pipes of the tapping flight come.
class ObstaclesStatusSO : public Asset {
public:
    float spawnRate = 2;  ///< Seconds between two pipes.
    float minHeight = -1;
    float maxHeight = 1;
    FIELDS(spawnRate, minHeight, maxHeight)
};

/// Sends pipes at a steady pace for as long as it is enabled.
class ObstaclesGenerator : public PipeCourse {
public:
    /// The theme in use.
    static inline int levelCharged = 0;

protected:
    void OnCreate() override;
    void OnEnable() override { CallRepeating(status->spawnRate, status->spawnRate, &ObstaclesGenerator::Spawn); }
    void OnDisable() override { CancelCall(&ObstaclesGenerator::Spawn); }

private:
    void Spawn() { PlacePipe(Random::Range(status->minHeight, status->maxHeight)); }

    Shared<ObstaclesStatusSO> status;
    FIELDS_WITH(PipeCourse, status)
};

}  // namespace zibbo
