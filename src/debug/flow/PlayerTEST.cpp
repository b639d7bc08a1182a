#include "debug/flow/PlayerTEST.h"

#include "engine/input/Input.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo::test {

COMPONENT(PlayerTEST)

void PlayerTEST::OnCreate() {
    SignalsMinigame::_OnChangeState.Add(
        this, [this](MinigameFlowState state) { isMoving = state == MinigameFlowState::PLAING; });
}

void PlayerTEST::OnFrame() {
    constexpr float DEAD_ZONE = 0.00001F;
    const Vec2 axes = Input::Tilt();
    if (isMoving && glm::length(axes) > DEAD_ZONE) {
        node->Move(glm::normalize(axes) * speed * Time::Delta());
    }
}

}  // namespace zibbo::test
