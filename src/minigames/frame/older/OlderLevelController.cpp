/*
 * Joins an older minigame's run to the screens in `frame`. OnAwake wires the buttons and signals
 * and then waits for the countdown, or starts play by itself when there is no intro. EndGame leads
 * into FinishRun, and ChangePlayerLevel hands the result to the end panel. The hasEnded and
 * isLeaving flags let the ending and the leaving happen once each.
 */
#include "minigames/frame/older/OlderLevelController.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "minigames/frame/EndingSignals.h"
#include "minigames/frame/SignalsMinigame.h"
#include "monster/records/MonsterSaverrr.h"
#include "shop/currency/BalanceCurrency.h"

namespace zibbo {

void OlderLevelController::OnCreate() {
    Screen::SetOrientation(frame->orientation);
    LevelController::OnCreate();
}

void OlderLevelController::OnAwake() {
    controller = this;
    PrepareUi();
    ConfigPlayer();
    EndingSignals::onGameOver.Add(this, &OlderLevelController::EndGame);
    EndingSignals::onCollideObstacle.Add(this, &OlderLevelController::CollisionObstacle);
    if (frame->introPanel) {
        // The game stands still behind the intro; the countdown runs in real time, and
        // OnCountdownState sets time going again.
        Time::SetScale(0);
        SignalsMinigame::_OnChangeState.Add(this, &OlderLevelController::OnCountdownState);
    } else {
        CallAfter(0, &OlderLevelController::StartPlay);
    }
}

void OlderLevelController::PrepareUi() {
    frame->btnPause->onClick.Add(this, &OlderLevelController::OnPause);
    frame->pausePanel->Init().AddContinue([this] { OnContinue(); }).AddExit([this] { OnConfimrExit(); });
    frame->endGamePanel->node->SetActive(false);
    // The panel has just been hidden, so its set-up is asked for here and does not wait for it to
    // be shown.
    frame->endGamePanel->Init();
    frame->btnEndGameExit->onClick.Add(this, &OlderLevelController::OnExit);
    frame->btnReload->onClick.Add(this, &OlderLevelController::OnReload);
}

void OlderLevelController::ConfigPlayer() {
    // With no saved monster, no model is added here.
    if (MonsterSaverrr::tr()->ChildCount() > 0) {
        Player()->AddModel(MonsterSaverrr::tr()->Child(0));
    }
}

void OlderLevelController::OnCountdownState(MinigameFlowState state) {
    // The intro is hidden on the first START_PLAING, so a later one does not start play again.
    if (state == MinigameFlowState::START_PLAING && frame->introPanel->IsActiveSelf()) {
        frame->introPanel->SetActive(false);
        Time::SetScale(1);
        StartPlay();
    }
}

void OlderLevelController::EndGame() {
    if (!std::exchange(hasEnded, true)) {
        frame->pointsPanel->SetActive(false);
        FinishRun();
    }
}

void OlderLevelController::SaveRun() {
    SaveProgress(GameManager::GetNamePrevMonster(), Score());
}

void OlderLevelController::ChangePlayerLevel(int preveLevel, float prevProgres, const MonsterInfo& newMonsterInfo) {
    // The balance is stored now, and the panel's bar catches up when the coins fly: the player may leave before then.
    BalanceCurrency::ChacheForMinigame();
    const CurrencyBarInput gain = BalanceCurrency::CreatCurrencyBarInputCachedCoins(minigameFlowData.TotalMonsterCoins);
    // An amount of 100 with an increment of 20 stores 120, while `gain` keeps both parts for the
    // panel to show.
    BalanceCurrency::SetCachedCoins(gain.Amount + gain.Increment);

    // The panel plays in scaled time.
    Time::SetScale(1);
    frame->endGamePanel->ShowCoins(gain);
    frame->endGamePanel->StartEndFlow(
        Player()->headFocus, newMonsterInfo.name, preveLevel, newMonsterInfo.level, prevProgres,
        newMonsterInfo.experience, minigameFlowData.PointsRecord, minigameFlowData.Points,
        [this] { ReposictionPalyer(); }, [this](const std::string& name) { EndPalyerAnimation(name); });
}

void OlderLevelController::SetPause(bool pause) {
    frame->pausePanel->SetActive(pause);
    // Lifting the pause must not bring the HUD back once the run has ended.
    frame->pointsPanel->SetActive(!pause && !hasEnded);
    PauseGame(pause);
}

void OlderLevelController::OnReload() {
    // Shared with OnExit, so a second tap on either button does not load another scene.
    if (!std::exchange(isLeaving, true)) {
        // The model is handed back before the scene goes, and ConfigPlayer picks it up from there
        // in the reloaded one.
        Player()->GetModel()->SetParent(MonsterSaverrr::tr());
        Scenes::Load(Scenes::ActiveName());
    }
}

void OlderLevelController::OnExit() {
    if (!std::exchange(isLeaving, true)) {
        // OnCreate may have turned the screen for this game, so it is set to portrait before the
        // lobby loads.
        Screen::SetOrientation(Orientation::Portrait);
        SetPause(false);
        SceneManager::Load("SceneMonstersLobby");
    }
}

}  // namespace zibbo
