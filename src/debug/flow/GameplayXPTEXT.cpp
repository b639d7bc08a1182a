#include "debug/flow/GameplayXPTEXT.h"

#include "core/GameManager.h"
#include "engine/content/Json.h"
#include "minigames/frame/ProgressCalculator.h"
#include "minigames/frame/SignalsMinigame.h"
#include "monster/records/MonsterSaverrr.h"
#include "services/VantorServiceInicilicer.h"
#include "services/config/RemoteConfigManager.h"

namespace zibbo::test {

COMPONENT(GameplayXPTEXT)
ACTION(GameplayXPTEXT, Calculate)
ACTION(GameplayXPTEXT, PrintJSONGameConfigData)
ACTION(GameplayXPTEXT, SetGameScore)
ACTION(GameplayXPTEXT, UseInputPlayerMonsterInfo)

Task<> GameplayXPTEXT::LoadConfiguration() {
    co_await VantorServiceInicilicer::WaitForInicialization();
    if (RemoteConfigManager::Instance && RemoteConfigManager::Instance->HasCache()) {
        gameData = co_await RemoteConfigManager::Instance->GetGameConfigData(true);
    }
}

std::optional<MonsterInfo> GameplayXPTEXT::ChosenMonster() const {
    if (useInputPlayerMonsterInfo) {
        return playerMonsterInfo;
    }
    try {
        return MonsterSaverrr::GetMonsterInfoByName(
            usePrevMonsterName ? GameManager::GetNamePrevMonster() : playerMonsterInfo.name, true);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void GameplayXPTEXT::Calculate() {
    const std::optional<MonsterInfo> monster = ChosenMonster();
    if (!gameData || !monster) {
        Log::Warning("Nothing to calculate without a {}", gameData ? "saved monster" : "configuration");
        return;
    }
    const ProgressCalculator calculator(gameData->progressData, gameData->normalizeScorePerGameData.sceneGamesRate);
    SignalsMinigame::OnUpdateMinigameFlowData(
        calculator.Calculate(*monster, sceneName, gameScore, GameManager::GetMaxPoinInLevel()));
}

void GameplayXPTEXT::PrintJSONGameConfigData() {
    if (gameData) {
        Log::Info(" >> RESULT : " + Json::Write(*gameData, Format::PlainJson));
    }
}

}  // namespace zibbo::test
