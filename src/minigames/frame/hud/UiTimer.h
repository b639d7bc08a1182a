/*
 * Holds a clock that drains only when three things agree: the state's update method is Count,
 * isRunning is set, and isPause is not.
 */
#pragma once

#include "core/Game.h"
#include "engine/animation/Gradient.h"
#include "engine/ui/Image.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

/// Owns the run's time, and shows it as a bar. It counts only during play.
class UiTimer : public Component {
protected:
    void OnCreate() override;
    void OnFrame() override { (this->*currentStrategyUpdate)(); }

private:
    void OnSetTimer(float max, float newSpeed);
    void OnSetFull();
    void OnAddTime(float add);
    void OnChangeState(MinigameFlowState state);
    void Count();
    void dummyUpdate() {}
    void CheckLimits();
    void Redraw();
    void SetImageColor(const Color& color) { timerImage->color = color; }

    Ref<Image> timerImage;
    Gradient colorGradiente;
    float maxTimer = 0;
    // The cap for added time, worked out from maxTimer in OnSetTimer.
    float maxTimerExtra = 0;
    float currentTimer = 0;
    // Timer units drained per second; at 2, a max of 60 lasts 30 seconds.
    float speed = 1;
    FIELDS(timerImage, colorGradiente, maxTimer, maxTimerExtra, currentTimer, speed)

    float deltaTimer = 0;
    // Cleared when the time runs out, and set by whatever refills it.
    bool isRunning = false;
    bool isPause = false;
    void (UiTimer::*currentStrategyUpdate)() = &UiTimer::dummyUpdate;
};

}  // namespace zibbo
