#pragma once

#include "core/Game.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

/// Reports a finger on the screen for as long as it is there.
class FlappyMonsterInputTouch : public Component {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnChangeState(MinigameFlowState state) { canTouch = state == MinigameFlowState::PLAING; }

    bool canTouch = false;
};

}  // namespace zibbo
