/*
 * Runs a game of repeating a shown sequence of buttons. SelectButton draws the sequence,
 * ShowButtonSequence plays it and opens the player's turn, and ButtonClicked checks each tap
 * against currentIndex. A full match leads through WinRound to a new sequence, while a mistake
 * costs a life and leads through FailRound to the same one again. The timer is paused outside the
 * player's turn. inGame guards the taps, and StopGame clears it and cancels whatever is pending.
 */
#include "minigames/arcade/dance/ColorPattern_ButtonController.h"

#include "core/signals/SignalsAudio.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "minigames/frame/LevelController.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(ColorPattern_ButtonController)

namespace {

constexpr int WINS_FOR_A_COMBO = 5;
constexpr int COMBO_MULTIPLIER = 2;
constexpr int HIGHEST_MULTIPLIER_FOR_A_COMBO = 3;

// In seconds.
constexpr float WARM_UP = 1.5F;
constexpr float TAP_FLASH = 0.1F;
constexpr float CELEBRATION = 1.5F;
constexpr float FALL = 3;
constexpr float REST_AFTER_FALL = 1;

/// Shows a child at random, and none twice before all have had their turn.
Ref<Node> ShowFreshChild(const Node& parent, std::vector<Ref<Node>>& shown) {
    // With three children, the fourth call empties the list and starts over, so the last one shown
    // may come again at once. The parent needs at least one child, and the caller hides the one
    // returned.
    if (shown.size() >= parent.Children().size()) {
        shown.clear();
    }
    std::vector<Ref<Node>> fresh = parent.Children();
    std::erase_if(fresh, [&](const Ref<Node>& child) { return std::ranges::count(shown, child) > 0; });
    shown.push_back(Random::Pick(fresh));
    shown.back()->SetActive(true);
    return shown.back();
}

}  // namespace

void ColorPattern_ButtonController::OnCreate() {
    SignalsMinigame::_OnTimerEmpty.Add(this, &ColorPattern_ButtonController::OnTimerEmpty);
    SignalsMinigame::_OnChangeState.Add(this, &ColorPattern_ButtonController::OnChangeState);
}

void ColorPattern_ButtonController::OnStart() {
    player->SetPlay("DanceBasicIdle");
    inGame = true;
    SignalsMinigame::OnPauseTimer(true);
    // Row 0 has to exist, and it sets the sequence length before the first SelectButton.
    UseDifficulty(0);
    LevelController::DificultyForAnalitycs = "0";
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        buttons[index]->onClick.Add(this, [this, index] { ButtonClicked(index); });
    }
    SetPlayersTurn(false);
    TurnOffButtons();
}

void ColorPattern_ButtonController::OnChangeState(MinigameFlowState state) {
    using enum MinigameFlowState;
    // Any state other than PAUSE sets the scale back to 1.
    Time::SetScale(state == PAUSE ? 0 : 1);
    if (state == START_COUNT_DOWN) {
        stickAnim->Play("GoDown");
    } else if (state == START_PLAING) {
        inGame = true;
        player->SetPlay("DanceIdle");
        lightsAnim->Play("Lights");
        // The first sequence waits for the warm-up. After a second chance this path draws a new
        // sequence, while round keeps its count.
        CallAfter(WARM_UP, &ColorPattern_ButtonController::Init);
    } else if (state == END_GAME_WITH_OPPORTUNITY || state == BEFOR_END_GAME) {
        StopGame();
    }
}

void ColorPattern_ButtonController::Init() {
    SelectButton();
    ballAnim->SetBool("isTurning", true);
}

void ColorPattern_ButtonController::StopGame() {
    inGame = false;
    // A routine or call left running could light buttons or open a turn after the end; this also
    // covers an Init still waiting for the warm-up.
    StopAllRoutines();
    CancelCalls();
    SetPlayersTurn(false);
    TurnOffButtons();
}

void ColorPattern_ButtonController::SelectButton() {
    SetPlayersTurn(false);
    for (const int turn : roundChangeDifficulty) {
        if (turn == round) {
            StepDifficulty();
        }
    }
    sequence.resize(numberOfButtons);
    // The whole sequence is drawn anew and does not extend the last one. The same button may come
    // up twice in a row.
    std::ranges::generate(sequence, [this] { return Random::Range(0, static_cast<int>(buttons.size())); });
    ShowButtonSequenceMethod();
}

void ColorPattern_ButtonController::StepDifficulty() {
    const int rows = static_cast<int>(colorPatternDifficultyArray->colorPatternDifficulties.size());
    if (++difficulty < rows) {
        UseDifficulty(difficulty);
        difficulty = rows - 1;
        LevelController::DificultyForAnalitycs = std::to_string(difficulty);
    }
}

void ColorPattern_ButtonController::UseDifficulty(int row) {
    // at() throws on a row that the table lacks.
    const ColorPatternDifficulty& level = *colorPatternDifficultyArray->colorPatternDifficulties.at(row);
    onSprite = level.onSprite;
    timer = level.timer;
    numberOfButtons = level.numberOfButtons;
    SignalsMinigame::OnSetTimer(timer, 1);
}

void ColorPattern_ButtonController::ShowButtonSequenceMethod() {
    // A request is dropped while a show is still held in showing, so two shows never light buttons
    // at the same time.
    if (!showing) {
        showing = StartRoutine(ShowButtonSequence());
    }
}

Routine ColorPattern_ButtonController::ShowButtonSequence() {
    SignalsMinigame::OnPauseTimer(true);
    TurnOffButtons();
    for (std::size_t step = 0; step < sequence.size(); ++step) {
        // The dark gap lets a repeated button be seen as two steps. Three buttons at 0.5 seconds
        // take 2.5: lit, dark, lit, dark, lit.
        if (step > 0) {
            co_await Seconds(onSprite);
        }
        Perform(sequence[step]);
        co_await Seconds(onSprite);
        SetLit(sequence[step], false);
    }
    // The turn opens as soon as the last light is out; the rest of the routine starts the clock
    // and brings the dancer back to idle.
    SetPlayersTurn(true);
    SignalsMinigame::OnPauseTimer(false);
    SignalsMinigame::OnAddTime(timer);
    co_await Seconds(endRoundAnimationTime);
    player->SetPlay("DanceIdle");
}

void ColorPattern_ButtonController::ButtonClicked(int index) {
    if (!inGame) {
        return;
    }
    // The show's last wait would cut into the move or the fall that this tap starts.
    showing.Stop();
    // Taps can only come once SetPlayersTurn(true) has enabled the buttons, by which time the
    // sequence is filled.
    index == sequence.at(currentIndex) ? GoodButton() : BadButton();
}

void ColorPattern_ButtonController::GoodButton() {
    StartRoutine(ShowButtonSelected(sequence.at(currentIndex)));
    // In a sequence of 4, the taps check indexes 0 to 3; the fourth raises currentIndex to 4,
    // which wins the round and resets it.
    if (++currentIndex == sequence.size()) {
        currentIndex = 0;
        SignalsMinigame::OnPauseTimer(true);
        SignalsMinigame::OnAddTime(timer);
        ++round;
        StartRoutine(WinRound());
    }
}

Routine ColorPattern_ButtonController::ShowButtonSelected(int index) {
    Perform(index);
    co_await Seconds(TAP_FLASH);
    SetLit(index, false);
    // Despite its name, manualDesactivation is true during the player's turn. The button is usable
    // again unless the turn ended during the flash, as it does on the last tap.
    buttons[index]->SetInteractable(manualDesactivation);
}

Routine ColorPattern_ButtonController::WinRound() {
    SetPlayersTurn(false);
    ++levelsInARow;
    // Lets the flash of the winning tap finish before all the lights go out.
    co_await Seconds(TAP_FLASH);
    TurnOffButtons();
    co_await Seconds(endRoundAnimationTime);

    ballAnim->SetBool("isTurning", true);
    lightsAnim->SetBool("lightsInMove", true);
    const Ref<Node> text = Praise();
    particles->SetActive(true);
    // Praise has run by now, so a combo's multiplier is set before the points are added.
    pointerHandler->AddPoints();
    co_await NextFrame();
    player->SetPlayAndThenOtherAnim(Random::Pick(celebrationNames));
    co_await NextFrame();
    lightsAnim->SetBool("lightsInMove", false);

    co_await Seconds(CELEBRATION);
    text->SetActive(false);
    particles->SetActive(false);
    SelectButton();
}

Ref<Node> ColorPattern_ButtonController::Praise() {
    const int multiplier = pointerHandler->ComboMultiplier();
    // A combo comes on the 5th, 10th and 15th win in a row, provided the multiplier before this
    // win is at most 3. Other wins get plain praise.
    if (levelsInARow % WINS_FOR_A_COMBO != 0 || multiplier > HIGHEST_MULTIPLIER_FOR_A_COMBO) {
        SignalsAudio::OnPlay("SFX_MonsterDance_Nice");
        return ShowFreshChild(*goodTexts, shownGoodChildren);
    }
    pointerHandler->SetComboMultiplier(COMBO_MULTIPLIER);
    SignalsAudio::OnPlay("SFX_MonsterDance_Combo");
    // Uses the multiplier read before it was set above. With four children, a multiplier of 1
    // picks index 2 and a higher one index 3, so combText needs at least two.
    Ref<Node> text = combText->Child(combText->ChildCount() - (multiplier <= 1 ? 2 : 1));
    text->SetActive(true);
    return text;
}

void ColorPattern_ButtonController::BadButton() {
    if (!inGame) {
        return;
    }
    // This must come before the inGame test below: losing the last life can lead to StopGame,
    // which clears inGame.
    SignalsMinigame::OnAddLife(-1);
    SignalsMinigame::OnPauseTimer(true);
    SignalsMinigame::OnAddTime(timer);
    // The player has to repeat the sequence from its first button, and the count towards a combo
    // starts over.
    currentIndex = 0;
    levelsInARow = 0;
    pointerHandler->SetComboMultiplier(1);
    SetPlayersTurn(false);
    TurnOffButtons();
    // The lost life may have been the last.
    if (inGame) {
        StartRoutine(FailRound());
    } else {
        player->SetPlayAndThenOtherAnim("DanceBasicIdle");
    }
}

Routine ColorPattern_ButtonController::FailRound() {
    const Ref<Node> failText = ShowFreshChild(*badTexts, shownBadChildren);
    player->SetPlayAndThenOtherAnim("Fall");
    co_await Seconds(FALL);
    failText->SetActive(false);
    player->SetPlay("StandUp");
    co_await Seconds(REST_AFTER_FALL);
    // Shows the same sequence again, since only SelectButton draws a new one.
    ShowButtonSequenceMethod();
}

bool ColorPattern_ButtonController::DetectUI() {
    return EventSystem::IsOverTag(Input::PointerPosition(), "UI_Item");
}

const ColorPatternScriptableButton& ColorPattern_ButtonController::ButtonData(int index) const {
    // Each button needs an entry at its own index, or at() throws. TurnOffButtons visits all of
    // them in OnStart, so a short list shows up there.
    return *buttonScriptableArray->colorPatternScriptableArray.at(index);
}

void ColorPattern_ButtonController::Perform(int index) {
    const ColorPatternScriptableButton& data = ButtonData(index);
    SetLit(index, true);
    // The button has to be given back afterwards: ShowButtonSelected does so for a tap, and
    // SetPlayersTurn(true) for a show.
    buttons[index]->SetInteractable(false);
    player->SetPlayAndThenOtherAnim(data.animName);
    // A note that still rings would not sound again.
    SignalsAudio::OnStop(data.audio);
    SignalsAudio::OnPlay(data.audio);
}

void ColorPattern_ButtonController::SetLit(int index, bool lit) {
    buttons[index]->node->GetInChildren<Image>()->sprite =
        lit ? ButtonData(index).lightSprite : ButtonData(index).offSprite;
}

void ColorPattern_ButtonController::TurnOffButtons() {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        SetLit(index, false);
    }
}

void ColorPattern_ButtonController::SetPlayersTurn(bool value) {
    // Stored as well as applied, because a flash that ends later reads it to decide whether its
    // button may be pressed.
    manualDesactivation = value;
    turnHint->SetActive(value);
    for (const Ref<Button>& button : buttons) {
        button->SetInteractable(value);
    }
}

}  // namespace zibbo
