#pragma once

#include "minigames/frame/GameConfigData.h"
#include "minigames/frame/MinigameFlowData.h"
#include "monster/records/DataMonster.h"

namespace zibbo {

/// Turns a score into experience, levels and coins. All of it is in single precision.
class ProgressCalculator {
public:
    static constexpr int MAX_LEVEL = DataMonster::HIGHEST_LEVEL;

    struct Result {
        float experience = 0;
        int monsterCoins = 0;
        int experienceToLevelUp = 0;  ///< What the level needs to reach the next.
        int bonusMonsterCoins = 0;    ///< Paid on leaving the level.
    };

    ProgressCalculator(ProgressData progressData, std::vector<SceneGameRate> sceneGamesRate);

    Result Calculate(const std::string& sceneName, int gameScore, int playerLevel) const;

    /// Throws `std::invalid_argument` for a configuration in which some level needs no experience.
    MinigameFlowData Calculate(const MonsterInfo& monsterInfo, const std::string& sceneName, int gameScore,
                               int maxSceneScore) const;

private:
    static float GetSceneExperience(const std::vector<SceneGameRate>& sceneGamesRate, const std::string& sceneName,
                                    int score);
    static int RoundToInt(float value);

    int ExperienceToLevelUp(int level) const;
    int LevelUpBonus(int level) const;
    void RequireEveryLevelToCost() const;

    ProgressData progressData;
    std::vector<SceneGameRate> sceneGamesRate;
};

}  // namespace zibbo
