#pragma once

#include "engine/ui/Button.h"
#include "minigames/arcade/dance/ColorPatternDifficulty.h"
#include "minigames/arcade/dance/ColorPatternScriptableButton.h"
#include "minigames/arcade/dance/ColorPattern_PlayerController.h"
#include "minigames/arcade/dance/ColorPattern_Pointer.h"
#include "minigames/frame/MinigameFlowState.h"
#include "minigames/frame/shared/LoadListener.h"

namespace zibbo {

/// The memory game: it shows a sequence of lit buttons and dance moves, and judges the player's repeat of it. Keep it
/// off the buttons' panel, which is hidden during a pause.
class ColorPattern_ButtonController : public Component, public LoadListener {
public:
    void Init();
    /// Draws a new sequence, and shows it.
    void SelectButton();
    /// Does nothing while the sequence is being shown.
    void ShowButtonSequenceMethod();
    void ButtonClicked(int index);
    void GoodButton();
    void BadButton();
    void TimeOff() { BadButton(); }
    /// Ends the turn where it is; taps are ignored until play starts again.
    void StopGame();
    /// Whether the pointer is on the interface.
    static bool DetectUI();

protected:
    void OnCreate() override;
    void OnEnable() override { ListenForLoad(); }
    void OnStart() override;

private:
    void OnChangeState(MinigameFlowState state);
    void OnTimerEmpty() { TimeOff(); }
    void UseDifficulty(int row);
    void StepDifficulty();

    Routine ShowButtonSequence();
    Routine ShowButtonSelected(int index);
    Routine WinRound();
    Routine FailRound();
    /// Shows the words for a win, and returns them.
    Ref<Node> Praise();

    const ColorPatternScriptableButton& ButtonData(int index) const;
    void Perform(int index);
    void SetLit(int index, bool lit);
    void TurnOffButtons();
    void SetPlayersTurn(bool value);

    Shared<ColorPatternDifficultyArray> colorPatternDifficultyArray;
    Shared<ColorPatternScriptableArray> buttonScriptableArray;
    std::vector<Ref<Button>> buttons;
    /// Counts of won turns at which the difficulty steps. Only the first that is reached has an effect.
    std::vector<int> roundChangeDifficulty;
    std::vector<std::string> celebrationNames;
    // Each child of these is one text.
    Ref<Node> goodTexts;
    Ref<Node> badTexts;
    Ref<Node> combText;
    Ref<Node> particles;
    /// Shown while the buttons wait for the player.
    Ref<Node> turnHint;
    Ref<Animator> stickAnim;
    Ref<Animator> ballAnim;
    Ref<Animator> lightsAnim;
    Ref<ColorPattern_PlayerController> player;
    Ref<ColorPattern_Pointer> pointerHandler;
    float endRoundAnimationTime = 1;
    FIELDS(colorPatternDifficultyArray, buttonScriptableArray, buttons, roundChangeDifficulty, celebrationNames,
           goodTexts, badTexts, combText, particles, turnHint, stickAnim, ballAnim, lightsAnim, player, pointerHandler,
           endRoundAnimationTime)

    bool inGame = false;
    /// Whether a tapped button comes back after its flash.
    bool manualDesactivation = false;
    std::vector<int> sequence;
    std::size_t currentIndex = 0;
    int round = 0;
    int difficulty = 0;
    int levelsInARow = 0;
    int numberOfButtons = 0;
    float onSprite = 0;
    float timer = 0;
    std::vector<Ref<Node>> shownGoodChildren;
    std::vector<Ref<Node>> shownBadChildren;
    RoutineHandle showing;
};

}  // namespace zibbo
