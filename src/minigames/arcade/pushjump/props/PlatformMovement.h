#pragma once

#include "minigames/platform/shared/CheckpointPatrol.h"

namespace zibbo::PushJump {

/// Carries a platform or a trap round its checkpoints.
class PlatformMovement : public CheckpointPatrol {
public:
    void MovePlatform() { Travel(); }

private:
    float Speed() const override { return platformSpeed; }

    float platformSpeed = 0;
    FIELDS_WITH(CheckpointPatrol, platformSpeed)
};

}  // namespace zibbo::PushJump
