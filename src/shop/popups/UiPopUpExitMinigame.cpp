/*
 * Reports the run as left, then loads the scene to return to. The score is not held here: it is
 * asked for through a signal, whose answer is written into the local record before that is sent.
 */
#include "shop/popups/UiPopUpExitMinigame.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "minigames/frame/LevelController.h"
#include "minigames/frame/SignalsMinigame.h"
#include "monster/records/MonsterSaverrr.h"
#include "services/analytics/AnalitycsManager.h"

namespace zibbo {
namespace {

/// 0 when no saved monster has that name.
int LevelOf(const std::string& monster) {
    try {
        // Just out_of_range is turned into 0; other exceptions still reach the caller.
        return MonsterSaverrr::GetMonsterInfoByName(monster, true).level;
    } catch (const std::out_of_range&) {
        return 0;
    }
}

}  // namespace

COMPONENT(UiPopUpExitMinigame)

void UiPopUpExitMinigame::Confirm() {
    MinigamePlayedData run{.minigameName = SceneManager::sceneName(),
                           .lastDifficultyLevel = LevelController::DificultyForAnalitycs,
                           .endType = EndType::LEAVE,
                           .monsterLevel = LevelOf(GameManager::GetNamePrevMonster())};
    // The callback holds a reference to the local `run`, so it must not be kept beyond Confirm.
    SignalsMinigame::QueryPoins([&run](int points) { run.userScore = points; });
    AnalitycsManager::SendMinigamePlayed(run);
    SceneManager::Load(sceneBack);
}

}  // namespace zibbo
