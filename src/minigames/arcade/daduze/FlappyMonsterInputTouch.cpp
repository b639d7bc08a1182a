/*
 * Turns a finger held on the screen into an OnTouch signal on each frame of PLAING; canTouch
 * follows the state signal, so touches in other states are ignored.
 */
#include "minigames/arcade/daduze/FlappyMonsterInputTouch.h"

#include "engine/input/Input.h"
#include "minigames/arcade/daduze/SignalsFlappyMonster.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(FlappyMonsterInputTouch)

void FlappyMonsterInputTouch::OnCreate() {
    SignalsMinigame::_OnChangeState.Add(this, &FlappyMonsterInputTouch::OnChangeState);
}

void FlappyMonsterInputTouch::OnFrame() {
    if (canTouch && Input::TouchCount() > 0) {
        SignalsFlappyMonster::OnTouch();
    }
}

}  // namespace zibbo
