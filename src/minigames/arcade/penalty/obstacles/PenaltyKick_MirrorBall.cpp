/*
 * Gives its own body the other ball's impulse with x negated whenever that ball signals a push,
 * listening only while enabled, and destroys itself once out of bounds.
 */
#include "minigames/arcade/penalty/obstacles/PenaltyKick_MirrorBall.h"

namespace zibbo {

COMPONENT(PenaltyKick_MirrorBall)

void PenaltyKick_MirrorBall::OnCreate() {
    BounceDamper::OnCreate();
    _ball = Scenes::Find<PenaltyKickBallMovementDrag>();
}

void PenaltyKick_MirrorBall::OnFrame() {
    if (IsOutOfBounds()) {
        Destroy(node);
    }
}

void PenaltyKick_MirrorBall::OnDisable() {
    if (_ball) {
        _ball->OnPushBadBall.Remove(this, &PenaltyKick_MirrorBall::AddForceToMirrorBall);
    }
}

}  // namespace zibbo
