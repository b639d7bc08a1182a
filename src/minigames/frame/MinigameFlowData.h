#pragma once

#include "core/Game.h"

namespace zibbo {

/// The result of one run, as the end panel shows it. Progress is the fraction of a level, 1 at the top level.
struct MinigameFlowData {
    std::string MonsterName;
    int Points = 0;
    int PointsRecord = 0;  ///< The best score before this run.
    bool IsRecord = false;
    int InitialLevel = 0;
    int FinalLevel = 0;
    bool IsMaxLevel = false;
    bool IsChangeLevel = false;
    float InitialProgressLevel = 0;
    float FinalProgressLevel = 0;
    int MonsterCoinsForExperience = 0;
    std::vector<int> MonsterCoinsForLevlUp;  ///< The bonus of each level gained, in order.
    int MonsterCoinsTotalForLevlUp = 0;
    int TotalMonsterCoins = 0;

    FIELDS(MonsterName, Points, PointsRecord, IsRecord, InitialLevel, FinalLevel, IsMaxLevel, IsChangeLevel,
           InitialProgressLevel, FinalProgressLevel, MonsterCoinsForExperience, MonsterCoinsForLevlUp,
           MonsterCoinsTotalForLevlUp, TotalMonsterCoins)
};

}  // namespace zibbo
