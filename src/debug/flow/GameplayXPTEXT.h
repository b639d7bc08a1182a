#pragma once

#include "core/Game.h"
#include "minigames/frame/GameConfigData.h"
#include "monster/records/DataMonster.h"
#include "monster/records/MonsterProgresConfig.h"

namespace zibbo::test {

/// Works out what a score would earn under the real configuration, and saves nothing.
class GameplayXPTEXT : public Component {
public:
    /// Does nothing without a configuration, or for a monster that is not on file.
    void Calculate();
    void PrintJSONGameConfigData();
    void SetGameScore(int score) { gameScore = score; }
    void UseInputPlayerMonsterInfo(bool use) { useInputPlayerMonsterInfo = use; }

protected:
    void OnCreate() override { LoadConfiguration(); }

private:
    Task<> LoadConfiguration();
    std::optional<MonsterInfo> ChosenMonster() const;

    Shared<MonsterProgresConfig> monsterProgresConfig;
    bool useInputPlayerMonsterInfo = false;
    bool usePrevMonsterName = false;
    std::string sceneName;
    MonsterInfo playerMonsterInfo;
    int gameScore = 1;
    // A scene may carry these four as notes; nothing reads or writes them.
    float totalExperience = 0;
    int monsterCoins = 0;
    int nextExperiencepToLevelUp = 0;
    int bonusMonsterCoins = 0;
    FIELDS(monsterProgresConfig, useInputPlayerMonsterInfo, usePrevMonsterName, sceneName, playerMonsterInfo, gameScore,
           totalExperience, monsterCoins, nextExperiencepToLevelUp, bonusMonsterCoins)

    Shared<GameConfigData> gameData;
};

}  // namespace zibbo::test
