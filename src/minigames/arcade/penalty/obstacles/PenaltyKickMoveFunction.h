#pragma once

#include "minigames/platform/shared/CheckpointPatrol.h"

namespace zibbo {

/// Carries an obstacle or a goal round its checkpoints.
class PenaltyKickMoveFunction : public CheckpointPatrol {
    float Speed() const override { return velocity; }

    float velocity = 0;
    FIELDS_WITH(CheckpointPatrol, velocity)
};

}  // namespace zibbo
