#pragma once

#include "core/Game.h"

namespace zibbo {

/// A wall that shatters under a hard shot. Give it a light body, or that shot bounces back all the same.
class PenaltyKick_BrokenBarrier : public Component {
    void OnCollisionEnter(const Collision& collision) override;

    /// What the ball must have left after the impact.
    float neededSpeedForBroke = 0;
    FIELDS(neededSpeedForBroke)
};

}  // namespace zibbo
