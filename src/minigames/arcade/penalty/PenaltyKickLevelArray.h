#pragma once

#include "core/Game.h"

namespace zibbo {

/// One row of difficulty.
struct PenaltyKickLevel {
    /// Each holds a goal, and whatever is in the way.
    std::vector<AssetRef<Node>> levelPrefabs;
    /// The number of goals at which the next row starts.
    int pointsToNextDifficulty = 0;
    FIELDS(levelPrefabs, pointsToNextDifficulty)
};

/// The rows in order. The last goes on for ever.
class PenaltyKickLevelArray : public Asset {
public:
    std::vector<PenaltyKickLevel> penaltyKickLevels;
    FIELDS(penaltyKickLevels)
};

}  // namespace zibbo
