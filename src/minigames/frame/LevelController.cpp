/*
 * Leads a minigame from waking to its end panel, driven by the flow states it listens to.
 * BEFOR_END_GAME collects the score and starts Save, which stores the level, record and coins in
 * the background. Save then publishes the result and raises END_GAME, which in turn calls EndGame.
 * A run that could not be stored still reaches the end panel, with no progress shown, and is not
 * reported to analytics.
 */
#include "minigames/frame/LevelController.h"

#include "core/D.h"
#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "minigames/frame/EndingSignals.h"
#include "minigames/frame/ProgressCalculator.h"
#include "minigames/frame/SignalsMinigame.h"
#include "monster/records/MonsterSaverrr.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/economy/EconomyManager.h"
#include "services/notifications/GameNotificationsManager.h"
#include "shop/currency/BalanceCurrency.h"

namespace zibbo {

namespace {

// The label is static and outlives each controller, so it is reset at shutdown.
const FrameHook forgetDifficulty(FramePhase::Shutdown, [] { LevelController::DificultyForAnalitycs = "EMPTY"; });

/// Stores the monster's level and the best score, and has the coins paid. Nothing for a monster that is not on file.
Task<std::optional<MinigameFlowData>> StoreRun(std::string sceneName, std::string nameMonster, int gameScore) {
    if (!MonsterSaverrr::ExistName(nameMonster)) {
        D::Print("w## monstruo con el nombre " + nameMonster + " no se pudo guardar");
        co_return std::nullopt;
    }
    const Shared<GameConfigData> config = co_await RemoteConfigManager::Instance->GetGameConfigData(true);
    const ProgressCalculator calculator(config->progressData, config->normalizeScorePerGameData.sceneGamesRate);
    MinigameFlowData result = calculator.Calculate(MonsterSaverrr::GetMonsterInfoByName(nameMonster, true), sceneName,
                                                   gameScore, GameManager::GetMaxPoinInLevel(sceneName));

    // Stored before the coins are requested, so a refused payment leaves the new level in place.
    MonsterSaverrr::SaveMonsterInfo({nameMonster, result.FinalLevel, result.FinalProgressLevel});
    if (result.IsRecord) {
        GameManager::SetMaxPoinInLevel(result.Points);
        GameNotificationsManager::ScheduleNotification(LocalNotificationTriggerAction::MINIGAME_RECORD, nameMonster,
                                                       GameManager::GetTranslatedMiniGameName());
    }
    if (!co_await EconomyManager::Instance->GainMonsterCoinCurrency(result.TotalMonsterCoins)) {
        // Coins that were shown and never paid could not be spent, and would be gone at the next start.
        result.TotalMonsterCoins = 0;
    }
    co_return result;
}

/// What the end panel shows of a run that could not be saved.
MinigameFlowData Unrewarded(const std::string& nameMonster, int gameScore) {
    // A name that is not on file gets a default MonsterInfo. The initial and final values are the
    // same below, so the panel shows no gain.
    const MonsterInfo monster =
        MonsterSaverrr::ExistName(nameMonster) ? MonsterSaverrr::GetMonsterInfoByName(nameMonster) : MonsterInfo{};
    return {.MonsterName = nameMonster,
            .Points = gameScore,
            .PointsRecord = gameScore,
            .InitialLevel = monster.level,
            .FinalLevel = monster.level,
            .InitialProgressLevel = monster.experience,
            .FinalProgressLevel = monster.experience};
}

void ReportRun(const std::string& sceneName, const MinigameFlowData& result) {
    bool hasOpportunity = false;
    // The answer must come during the call, as it is written to a local. If no listener answers,
    // the run is reported as AFTER_AD.
    SignalsMinigame::QueryHasOpportunity([&](bool answer) { hasOpportunity = answer; });
    AnalitycsManager::SendMinigamePlayed({.minigameName = sceneName,
                                          .userScore = result.Points,
                                          .lastDifficultyLevel = LevelController::DificultyForAnalitycs,
                                          .endType = hasOpportunity ? EndType::NORMAL : EndType::AFTER_AD,
                                          .newRecord = result.IsRecord,
                                          .monsterLevel = result.FinalLevel});
}

}  // namespace

void LevelController::OnCreate() {
    // The signals and the time scale are global and carry over from the scene before: old
    // listeners would still be called, and a scale of 0 left by a pause would freeze this game.
    // OnAwake comes last so that listeners a subclass adds to `onGameOver` there are not cleared.
    SignalsMinigame::_OnChangeState.Add(this, &LevelController::OnFlowState);
    EndingSignals::onGameOver.Clear();
    Time::SetScale(1);
    OnAwake();
}

void LevelController::OnStart() {
    CallAfter(0, &LevelController::AfterStart);
}

void LevelController::OnDestroy() {
    // The signal outlives this controller and must not call it after it is destroyed.
    SignalsMinigame::_OnChangeState.Remove(this, &LevelController::OnFlowState);
    OnDispose();
}

void LevelController::ChangePlayerLevel(int /*preveLevel*/, float /*prevProgres*/, const MinigameFlowData& result) {
    // The result goes out before the state changes, so that listeners to END_GAME already have it.
    SignalsMinigame::OnUpdateMinigameFlowData(result);
    SignalsMinigame::OnChangeState(MinigameFlowState::END_GAME);
}

void LevelController::OnFlowState(MinigameFlowState state) {
    if (state == MinigameFlowState::START_PLAING) {
        if (AnalitycsManager::Instance) {
            AnalitycsManager::StartMinigamePlayed();
        }
        // True only for the first START_PLAING, so a later return to play does not raise OnSetFull
        // again.
        if (std::exchange(isInitlaFlow, false)) {
            SignalsMinigame::OnSetFull();
        }
    } else if (state == MinigameFlowState::BEFOR_END_GAME) {
        BeforeEndGame();
    } else if (state == MinigameFlowState::END_GAME) {
        EndGame();
    }
}

Routine LevelController::StarPlay() {
    co_await Delay(100ms);
    SignalsMinigame::OnChangeState(MinigameFlowState::PLAING);
}

void LevelController::BeforeEndGame() {
    int score = 0;
    // Listeners answer through the callback during the call; with none, the score stays 0.
    SignalsMinigame::QueryPoins([&](int points) { score = points; });
    SaveProgress(GameManager::GetNamePrevMonster(), score);
}

void LevelController::SaveProgress(const std::string& nameMonster, int gameScore) {
    // Lets one save through for each controller. A repeated end signal would otherwise pay the
    // coins twice.
    if (!std::exchange(isSaveStarted, true)) {
        Save(nameMonster, gameScore);
    }
}

// The name is taken by value because SaveProgress does not wait for the task, and a reference
// could dangle after the first suspension.
Task<> LevelController::Save(std::string nameMonster, int gameScore) {
    // Read before anything is awaited, since another scene may be current by the time the save
    // ends.
    const std::string sceneName = SceneManager::sceneName();
    std::optional<MinigameFlowData> saved;
    try {
        saved = co_await StoreRun(sceneName, nameMonster, gameScore);
    } catch (const std::exception&) {
        // After a failure `saved` stays empty and the flow continues with Unrewarded, so the
        // player is not left without an end panel.
        Log::CurrentException("Saving a run of " + sceneName);
    }
    // A save that ends at once must not announce END_GAME to listeners who have yet to hear BEFOR_END_GAME.
    co_await NextFrame();

    minigameFlowData = saved ? *saved : Unrewarded(nameMonster, gameScore);
    const MinigameFlowData& result = minigameFlowData;
    if (IsAlive()) {
        ChangePlayerLevel(result.InitialLevel, result.InitialProgressLevel,
                          MonsterInfo{nameMonster, result.FinalLevel, result.FinalProgressLevel});
        // Comes second because this form moves the flow on to END_GAME.
        ChangePlayerLevel(result.InitialLevel, result.InitialProgressLevel, result);
    } else {
        // The scene was left, so there is no end panel to bring the cached balance up to date.
        BalanceCurrency::ChacheAndThrowParticles(-1, result.TotalMonsterCoins);
    }
    // Only a stored run is reported, even if its scene has been left meanwhile.
    if (saved) {
        ReportRun(sceneName, result);
    }
}

}  // namespace zibbo
