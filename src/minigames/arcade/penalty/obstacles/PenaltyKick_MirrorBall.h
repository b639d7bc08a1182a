#pragma once

#include "minigames/arcade/penalty/PenaltyKickBallMovementDrag.h"

namespace zibbo {

/// A second ball that copies every shot in mirror image.
class PenaltyKick_MirrorBall : public BounceDamper {
public:
    void AddForceToMirrorBall() { body->AddImpulse(_ball->ballPower * _ball->ballForce * Vec2(-1, 1)); }

private:
    bool IsInPlay() const override { return !_ball->canShot; }
    void OnCreate() override;
    void OnEnable() override { _ball->OnPushBadBall.Add(this, &PenaltyKick_MirrorBall::AddForceToMirrorBall); }
    void OnFrame() override;
    void OnDisable() override;

    Ref<PenaltyKickBallMovementDrag> _ball;
};

}  // namespace zibbo
