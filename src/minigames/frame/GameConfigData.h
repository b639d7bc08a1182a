#pragma once

#include "core/EventBackgroundType.h"
#include "core/Game.h"

namespace zibbo {

/// How experience becomes levels and coins.
struct ProgressData {
    float maxExperiencePerGame = 0;
    float percentExpirienceToMonsterCoins = 0;  ///< A factor: coins for each point of experience.
    float powExperienceToLevelUp = 0;
    float baseExperienceToLevelUp = 0;
    float baseBonusMonsterCoins = 0;
    float multyplayBonusMonsterCoins = 0;
    FIELDS(maxExperiencePerGame, percentExpirienceToMonsterCoins, powExperienceToLevelUp, baseExperienceToLevelUp,
           baseBonusMonsterCoins, multyplayBonusMonsterCoins)
};

/// The experience that one point is worth in one minigame.
struct SceneGameRate {
    std::string sceneName;
    float rate = 1;
    FIELDS(sceneName, rate)
};

struct NormalizeScorePerGameData {
    std::vector<SceneGameRate> sceneGamesRate;
    FIELDS(sceneGamesRate)
};

/// The remote document "GAME_CONFIG".
struct GameConfigData {
    int maxNumberOfShowAds = 0;  ///< One interstitial request in this many shows an advert.
    EventBackgroundType eventBackgroundType = EventBackgroundType::NONE;
    ProgressData progressData;
    NormalizeScorePerGameData normalizeScorePerGameData;
    FIELDS(maxNumberOfShowAds, eventBackgroundType, progressData, normalizeScorePerGameData)
};

}  // namespace zibbo
