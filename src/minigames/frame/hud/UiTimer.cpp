/*
 * Runs the clock from signals: OnSetTimer starts it, Count drains it during play, and CheckLimits
 * caps it or ends it. Every frame goes through a member pointer that each state change sets to
 * Count or to an empty method.
 */
#include "minigames/frame/hud/UiTimer.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(UiTimer)

namespace {
/// How far above its maximum the timer may be topped up.
constexpr float EXTRA_SHARE = 0.01F;
}  // namespace

void UiTimer::OnCreate() {
    SignalsMinigame::_OnSetTimer.Add(this, &UiTimer::OnSetTimer);
    SignalsMinigame::_OnSetFull.Add(this, &UiTimer::OnSetFull);
    SignalsMinigame::_OnChangeState.Add(this, &UiTimer::OnChangeState);
    SignalsMinigame::_OnAddTime.Add(this, &UiTimer::OnAddTime);
    SignalsMinigame::_OnPauseTimer.Add(this, [this](bool pause) { isPause = pause; });
}

void UiTimer::Count() {
    if (isRunning && !isPause) {
        CheckLimits();
        // CheckLimits may just have stopped the clock, and an empty timer must not be drained
        // further.
        if (isRunning) {
            currentTimer -= Time::Delta() * speed;
            Redraw();
        }
    }
}

void UiTimer::OnSetTimer(float max, float newSpeed) {
    currentTimer = maxTimer = max;
    // With a max of 60 the cap is 60.6, so adding 10 at 55 leaves 60.6 and raises OnTimerFull.
    maxTimerExtra = max * EXTRA_SHARE + max;
    speed = newSpeed;
    isRunning = true;
    Redraw();
}

void UiTimer::OnSetFull() {
    isRunning = true;
    currentTimer = maxTimer;
}

void UiTimer::OnAddTime(float add) {
    isRunning = true;
    currentTimer += add;
    CheckLimits();
}

void UiTimer::OnChangeState(MinigameFlowState state) {
    currentStrategyUpdate = state == MinigameFlowState::PLAING ? &UiTimer::Count : &UiTimer::dummyUpdate;
    // An emptied clock has stopped itself, so the reward state sets it going again; it still
    // drains only in PLAING.
    isRunning = isRunning || state == MinigameFlowState::REWARD_AFTER_AD;
}

void UiTimer::CheckLimits() {
    if (currentTimer > maxTimerExtra) {
        currentTimer = maxTimerExtra;
        Redraw();
        SignalsMinigame::OnTimerFull();
    }
    if (currentTimer <= 0) {
        // Stopped and zeroed before the signal, so a listener that adds or sets time has the last
        // word.
        isRunning = false;
        currentTimer = 0;
        Redraw();
        SignalsMinigame::OnTimerEmpty();
    }
}

void UiTimer::Redraw() {
    // A max of 0 would divide by zero, and time above the max still draws a full bar.
    deltaTimer = maxTimer > 0 ? Clamp01(currentTimer / maxTimer) : 0;
    timerImage->fillAmount = deltaTimer;
    SetImageColor(colorGradiente.Evaluate(deltaTimer));
}

}  // namespace zibbo
