/*
 * Plays the end of a run: it stays hidden while the result arrives, then counts up score and level
 * when END_GAME is raised. The result has to come first, because the state signal carries no data
 * and the counts read the stored copy. Two routines from EndCounts then run side by side and call
 * back into the panel for each new number, record or level gained.
 */
#include "minigames/frame/end/UIEndGamePanel.h"

#include "core/SceneManager.h"
#include "core/signals/SignalsAudio.h"
#include "minigames/frame/ProgressCalculator.h"
#include "minigames/frame/SignalsMinigame.h"
#include "shop/currency/BalanceCurrency.h"

namespace zibbo {

COMPONENT(UIEndGamePanel)

namespace {

// An empty list means silence, so a scene may leave a sound out.
void PlayOneOf(const std::vector<std::string>& sounds) {
    if (!sounds.empty()) {
        SignalsAudio::OnPlay(Random::Pick(sounds));
    }
}

}  // namespace

void UIEndGamePanel::OnCreate() {
    SignalsMinigame::_OnChangeState.Add(this, &UIEndGamePanel::OnChangeState);
    SignalsMinigame::_OnUpdateMinigameFlowData.Add(this, &UIEndGamePanel::OnUpdateMinigameFlowData);
    for (const Ref<Node>& hidden : {node, leveUpAlert, recordAlert}) {
        hidden->SetActive(false);
    }
    textLevel->SetArgument("level", [this] { return level(); });
    textScore->SetArgument("points", [this] { return points(); });
    btnRetry->onClick.Add(this, &UIEndGamePanel::ClickRetry);
    btnExit->onClick.Add(this, &UIEndGamePanel::ClickExit);
    BalanceCurrency::ChacheForMinigame();
}

// Puts the starting level and progress on show, since the count climbs from there. The coins
// appear as their final total at once.
void UIEndGamePanel::OnUpdateMinigameFlowData(const MinigameFlowData& data) {
    minigameFlowData = data;
    textName->SetText(data.MonsterName);
    textCoins->SetText(fmt::format("+{}", data.TotalMonsterCoins));
    SetCurrentLevel(data.InitialLevel);
    sliderLevel->SetValue(data.InitialProgressLevel);
    SetCurrentPoints(data.Points);
}

// Any state but END_GAME hides the panel. A repeated END_GAME finds it already active and is
// ignored, so the counts and the coins start once for each showing.
void UIEndGamePanel::OnChangeState(MinigameFlowState state) {
    if (state != MinigameFlowState::END_GAME) {
        node->SetActive(false);
    } else if (!node->IsActiveSelf()) {
        PlayOneOf(endGameSound);
        node->SetActive(true);
        CountPoints(minigameFlowData);
        CountLevel(minigameFlowData);
        BalanceCurrency::ChacheAndThrowParticles(-1, minigameFlowData.TotalMonsterCoins);
    }
}

void UIEndGamePanel::CountPoints(const MinigameFlowData& data) {
    // The sound follows the count passing the old best, while the alert also needs the result's
    // own flag. The flag is captured by value, so a later result does not alter a count under way.
    const auto onRecord = [this, isRecord = data.IsRecord] {
        PlayOneOf(recordSound);
        recordAlert->SetActive(isRecord);
    };
    StartRoutine(EndCounts::Score(data.Points, data.PointsRecord,
                                  std::bind_front(&UIEndGamePanel::SetCurrentPoints, this), onRecord));
}

void UIEndGamePanel::CountLevel(const MinigameFlowData& data) {
    // A monster that began at the top has nothing to climb, so the full bar is shown without a
    // count.
    if (data.InitialLevel >= ProgressCalculator::MAX_LEVEL) {
        ShowMaxLevel();
        return;
    }
    const EndCounts::Climb climb{data.InitialLevel, data.FinalLevel, data.InitialProgressLevel,
                                 data.FinalProgressLevel};
    StartRoutine(EndCounts::Level(sliderLevel, speedIncreaceLevelSlide, climb,
                                  std::bind_front(&UIEndGamePanel::OnLevelUp, this)));
}

void UIEndGamePanel::OnLevelUp(int newLevel, EndCounts::LevelUp kind) {
    // Shown anew, so that it pops in and bursts at every level.
    leveUpAlert->SetActive(false);
    leveUpAlert->SetActive(true);
    SetCurrentLevel(newLevel);
    if (kind == EndCounts::LevelUp::Top) {
        ShowMaxLevel();
        SignalsAudio::OnPlay(levelUp100Sound);
    } else if (kind == EndCounts::LevelUp::LastButOne) {
        SignalsAudio::OnPlay(levelUpLastSound);
    } else {
        PlayOneOf(levelUpSound);
    }
}

void UIEndGamePanel::ShowMaxLevel() {
    // Writes the top level itself, which also corrects the text when the stored level lies above
    // it.
    SetCurrentLevel(ProgressCalculator::MAX_LEVEL);
    EndCounts::ShowTopLevel(*sliderLevel, maxLevelColor);
}

void UIEndGamePanel::SetCurrentLevel(int value) {
    // The string changes before the refresh, because the text takes its value through the callback
    // given in OnCreate.
    _currentLevel = std::to_string(value);
    textLevel->Refresh();
}

void UIEndGamePanel::SetCurrentPoints(int value) {
    _currentPoints = std::to_string(value);
    textScore->Refresh();
}

void UIEndGamePanel::ClickRetry() {
    SceneManager::ReLoadScene();
}

void UIEndGamePanel::ClickExit() const {
    SceneManager::Load(sceneBack);
}

}  // namespace zibbo
