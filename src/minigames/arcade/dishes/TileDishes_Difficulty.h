#pragma once

#include "core/Game.h"

namespace zibbo {

/// The pace of the dishes during one tower.
struct TileDishes_Difficulty {
    /// Seconds between dishes.
    float timeToSpawn = 1;
    /// The downward impulse of a new dish.
    float speedMultiply = 0;
    /// The weights of the two kinds, in percent.
    float normalObjectSpawn = 0;
    float extraTimeObjectSpawn = 0;
    /// The score at which the tower is served and the next row starts.
    int neededPointsToLevelUp = 0;
    FIELDS(timeToSpawn, speedMultiply, normalObjectSpawn, extraTimeObjectSpawn, neededPointsToLevelUp)
};

/// The rows in order. Past the last one's score, the endless mode takes over.
class TileDishes_DifficultyArray : public Asset {
public:
    std::vector<TileDishes_Difficulty> tileDishes_Difficulties;
    FIELDS(tileDishes_Difficulties)
};

}  // namespace zibbo
