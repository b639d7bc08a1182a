/*
 * Turns a run's score into experience through the scene's rate and a cap, then into coins, and
 * climbs the monster through as many levels as that experience pays for. The longer Calculate
 * checks the configuration, takes the first step from the shorter one and then walks the level
 * curve itself. Nothing is kept between calls, so storing the result is left to the caller.
 */
#include "minigames/frame/ProgressCalculator.h"

#include <cmath>
#include "core/D.h"

namespace zibbo {

ProgressCalculator::ProgressCalculator(ProgressData progressData, std::vector<SceneGameRate> sceneGamesRate)
    : progressData(progressData), sceneGamesRate(std::move(sceneGamesRate)) {}

ProgressCalculator::Result ProgressCalculator::Calculate(const std::string& sceneName, int gameScore,
                                                         int playerLevel) const {
    // The cap comes before the coins are worked out, so it limits them as well as the levels.
    const float experience =
        std::min(GetSceneExperience(sceneGamesRate, sceneName, gameScore), progressData.maxExperiencePerGame);
    return {experience, RoundToInt(progressData.percentExpirienceToMonsterCoins * experience),
            ExperienceToLevelUp(playerLevel), LevelUpBonus(playerLevel)};
}

// Stored experience is a fraction of the current level, so it is turned into points, spent level
// by level and turned back. Half of a level that needs 100, plus 170, gathers 220; paying 100
// leaves 120, which is 0.8 of a next level that needs 150.
MinigameFlowData ProgressCalculator::Calculate(const MonsterInfo& monsterInfo, const std::string& sceneName,
                                               int gameScore, int maxSceneScore) const {
    RequireEveryLevelToCost();
    const Result run = Calculate(sceneName, gameScore, monsterInfo.level);

    MinigameFlowData data;
    data.MonsterName = monsterInfo.name;
    data.Points = gameScore;
    data.PointsRecord = maxSceneScore;
    data.IsRecord = gameScore > maxSceneScore;

    int level = std::min(monsterInfo.level, MAX_LEVEL);
    auto needed = static_cast<float>(run.experienceToLevelUp);
    const float held = monsterInfo.experience * needed;
    float gathered = held + run.experience;
    // Both the price and the bonus are those of the level being left. Experience left over at the
    // top level is dropped.
    while (level < MAX_LEVEL && gathered >= needed) {
        data.MonsterCoinsForLevlUp.push_back(LevelUpBonus(level));
        data.MonsterCoinsTotalForLevlUp += data.MonsterCoinsForLevlUp.back();
        gathered -= needed;
        needed = static_cast<float>(ExperienceToLevelUp(++level));
    }

    data.InitialLevel = monsterInfo.level;
    data.FinalLevel = level;
    data.IsMaxLevel = level == MAX_LEVEL;
    data.IsChangeLevel = level > monsterInfo.level;
    data.InitialProgressLevel = monsterInfo.level >= MAX_LEVEL ? 1 : monsterInfo.experience;
    data.FinalProgressLevel = data.IsMaxLevel ? 1 : gathered / needed;
    data.MonsterCoinsForExperience = run.monsterCoins;
    data.TotalMonsterCoins = run.monsterCoins + data.MonsterCoinsTotalForLevlUp;
    return data;
}

float ProgressCalculator::GetSceneExperience(const std::vector<SceneGameRate>& sceneGamesRate,
                                             const std::string& sceneName, int score) {
    const auto row = std::ranges::find(sceneGamesRate, sceneName, &SceneGameRate::sceneName);
    // A scene without a rate is logged and earns no experience, hence no coins for it.
    if (row == sceneGamesRate.end()) {
        D::Print(fmt::format("e## No seencontro nigun nombre de escena para {0} y puntos {1}", sceneName, score));
        return 0;
    }
    return row->rate * static_cast<float>(score);
}

int ProgressCalculator::RoundToInt(float value) {
    // Sends a plain half upward; only a sum that lands exactly on a half goes to the even neighbour.
    constexpr float NUDGE = 0.001f;
    constexpr float LARGEST = 2e9f;
    return static_cast<int>(std::lrint(std::clamp(value + NUDGE, -LARGEST, LARGEST)));
}

int ProgressCalculator::ExperienceToLevelUp(int level) const {
    return RoundToInt(progressData.baseExperienceToLevelUp *
                      std::pow(static_cast<float>(level), progressData.powExperienceToLevelUp));
}

// With a base of 10 and a multiplier of 2, leaving level 5 pays 10 + (10 + 5) = 25.
int ProgressCalculator::LevelUpBonus(int level) const {
    // One product a statement, so that no compiler fuses it with the sum and rounds differently.
    const float perLevel = progressData.multyplayBonusMonsterCoins * static_cast<float>(level);
    return RoundToInt(progressData.baseBonusMonsterCoins + (perLevel + static_cast<float>(level)));
}

// The final progress is divided by a level's cost, so a cost that rounds to 0 is refused. The top
// level is never left and needs no check.
void ProgressCalculator::RequireEveryLevelToCost() const {
    // The curve only rises or only falls, so its two ends speak for every level.
    if (ExperienceToLevelUp(1) <= 0 || ExperienceToLevelUp(MAX_LEVEL - 1) <= 0) {
        throw std::invalid_argument("The game configuration has a level that needs no experience");
    }
}

}  // namespace zibbo
