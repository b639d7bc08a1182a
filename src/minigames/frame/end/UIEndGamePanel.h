/*
 * Keeps what the end panel needs between signals: its widgets and sounds, the latest result, and
 * the level and score as text. The two texts are held as strings because the localized labels
 * fetch them through level() and points(). The counting routines change them through the two
 * setters, which refresh the labels as well.
 */
#pragma once

#include "engine/locale/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/frame/MinigameFlowData.h"
#include "minigames/frame/MinigameFlowState.h"
#include "minigames/frame/end/EndCounts.h"

namespace zibbo {

/// The reward after a run: it counts the score and the level up, and flies the coins to the currency bar.
class UIEndGamePanel : public Component {
public:
    const std::string& level() const { return _currentLevel; }
    const std::string& points() const { return _currentPoints; }

protected:
    void OnCreate() override;

private:
    void OnUpdateMinigameFlowData(const MinigameFlowData& data);
    void OnChangeState(MinigameFlowState state);
    void CountPoints(const MinigameFlowData& data);
    void CountLevel(const MinigameFlowData& data);
    void OnLevelUp(int newLevel, EndCounts::LevelUp kind);
    void ShowMaxLevel();
    void SetCurrentLevel(int value);
    void SetCurrentPoints(int value);
    static void ClickRetry();
    void ClickExit() const;

    Ref<Text> textName;
    Ref<LocalizedText> textLevel;
    Ref<engine::Slider> sliderLevel;
    Ref<Node> leveUpAlert;
    Ref<LocalizedText> textScore;
    Ref<Node> recordAlert;
    Ref<Text> textCoins;
    // The scene that the exit button loads; retry reloads the current one instead.
    std::string sceneBack;
    Ref<Node> panelButtons;
    Ref<Button> btnRetry;
    Ref<Button> btnExit;
    Color maxLevelColor{1, 0, 0, 1};
    // In bars a second: at 0.2 a whole level takes five seconds to fill.
    float speedIncreaceLevelSlide = 0.2F;
    std::vector<std::string> endGameSound;
    std::vector<std::string> recordSound;
    std::vector<std::string> levelUpSound;
    // For the level just before the last one gained, and so silent when a run gains a single
    // level.
    std::string levelUpLastSound;
    std::string levelUp100Sound;
    FIELDS(textName, textLevel, sliderLevel, leveUpAlert, textScore, recordAlert, textCoins, sceneBack, panelButtons,
           btnRetry, btnExit, maxLevelColor, speedIncreaceLevelSlide, endGameSound, recordSound, levelUpSound,
           levelUpLastSound, levelUp100Sound)

    std::string _currentLevel;
    std::string _currentPoints = "0";
    // Copied when the result arrives and read at END_GAME.
    MinigameFlowData minigameFlowData;
};

}  // namespace zibbo
