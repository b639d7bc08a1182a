#pragma once

#include "minigames/arcade/penalty/PenaltyKickBallMovementDrag.h"

namespace zibbo {

/// A wooden obstacle. All of them break when the ball hits any one.
class PenaltyKickWoodBreakAnimation : public Component {
public:
    static constexpr auto BREAK_WOOD_ANIM = "BreakWood";

    /// For the break animation to call.
    void DelayToDissapear();

private:
    void OnCreate() override { anim = node->Get<Animator>(); }
    void OnStart() override;
    void Break(const Ref<PenaltyKickBallMovementDrag>& ball);

    float delayTime = 0;
    FIELDS(delayTime)

    Ref<Animator> anim;
};

}  // namespace zibbo
