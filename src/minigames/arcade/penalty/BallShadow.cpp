/*
 * Sets place, angle and size afresh in each late frame, undoing what the parent's motion did to
 * them.
 */
#include "minigames/arcade/penalty/BallShadow.h"

namespace zibbo {

COMPONENT(BallShadow)

void BallShadow::OnLateFrame() {
    const Vec2 ball = node->Parent()->Position();
    const float height = std::max(ball.y - groundHeight, 0.0F);
    node->SetPosition(Vec2(ball.x, groundHeight));
    node->SetAngle(0);
    // Full size on the grass; with halfSizeHeight 2 it is a half at height 2 and a quarter at
    // height 6.
    node->SetLocalScale(Vec2(halfSizeHeight / (halfSizeHeight + height)));
}

}  // namespace zibbo
