/*
 * Hides the number on each state change, and on START_COUNT_DOWN runs a routine that shows and
 * ticks the numbers, then raises START_PLAING itself.
 */
#include "minigames/frame/hud/UiCountDown.h"

#include "core/signals/SignalsAudio.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(UiCountDown)

void UiCountDown::OnCreate() {
    SignalsMinigame::_OnChangeState.Add(this, &UiCountDown::OnChangeState);
}

void UiCountDown::OnChangeState(MinigameFlowState state) {
    counterText->node->SetActive(false);
    if (state == MinigameFlowState::START_COUNT_DOWN) {
        StartRoutine(CountDown());
    }
}

// With a count of 3 it takes 3.5 seconds: half a second of lead, then one for each of 3, 2 and 1.
// A count of 0 goes from the lead straight to the go sound.
Routine UiCountDown::CountDown() {
    co_await Delay(500ms);
    for (int number = count; number > 0; --number) {
        counterText->SetText(std::to_string(number));
        // Shown anew for each number, so that each pops in.
        counterText->node->SetActive(true);
        SignalsAudio::OnPlay(tickSound);
        co_await Delay(1s);
        counterText->node->SetActive(false);
    }
    SignalsAudio::OnPlay(goSound);
    SignalsMinigame::OnChangeState(MinigameFlowState::START_PLAING);
}

}  // namespace zibbo
