/*
 * Plays each move from a fresh rest pose and keeps one follow-up routine at a time, stopping the
 * old before starting the next.
 */
#include "minigames/arcade/dance/ColorPattern_PlayerController.h"

namespace zibbo {

COMPONENT(ColorPattern_PlayerController)

void ColorPattern_PlayerController::SetPlayAndThenOtherAnim(const std::string& state) {
    SetStop();
    SetPlay(state);
    followUp.Stop();
    followUp = StartRoutine(PlayAnimationAfterDelay());
}

Routine ColorPattern_PlayerController::PlayAnimationAfterDelay() {
    co_await NextFrame();
}

}  // namespace zibbo
