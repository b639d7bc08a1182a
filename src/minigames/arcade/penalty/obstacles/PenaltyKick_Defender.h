#pragma once

#include "minigames/arcade/penalty/PenaltyKickBallMovementDrag.h"

namespace zibbo {

/// A keeper who may jump at a shot.
class PenaltyKick_Defender : public Component {
public:
    void Play();

private:
    void OnCreate() override;
    void OnEnable() override { _ball->OnPushBadBall.Add(this, &PenaltyKick_Defender::Play); }
    void OnDisable() override;

    int jumpProbability = 0;  ///< Percent.
    FIELDS(jumpProbability)

    Ref<PenaltyKickBallMovementDrag> _ball;
    Ref<Animator> anim;
};

}  // namespace zibbo
