/*
 * Takes the limits from the main camera when play starts, and clamps the node to them each frame.
 * One corner is enough, as the limits are mirrored around 0.
 */
#include "minigames/arcade/falling/PlayerBounds.h"

#include "engine/render/Camera.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(PlayerBounds)

namespace {
// A share of the viewport: in a view 10 units wide around 0, it gives x = 4.
constexpr float SHARE_OF_SCREEN = 0.9F;
}

void PlayerBounds::OnCreate() {
    SignalsMinigame::_OnChangeState.Add(this, [this](MinigameFlowState state) {
        if (state == MinigameFlowState::START_PLAING) {
            const Vec2 corner = Camera::Main()->ViewportToWorld(Vec2(SHARE_OF_SCREEN));
            screenRightValue = corner.x;
            screenUpValue = corner.y;
        }
    });
}

void PlayerBounds::OnFrame() {
    const Vec3 at = node->Position();
    node->SetPosition(Vec3(useLimitX ? Clamp(at.x, -screenRightValue, screenRightValue) : at.x,
                           useLimitY ? Clamp(at.y, -screenUpValue, screenUpValue) : at.y, 0));
}

}  // namespace zibbo
