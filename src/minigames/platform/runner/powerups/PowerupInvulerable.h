#pragma once

#include "minigames/platform/runner/powerups/PowerupBase.h"

namespace zibbo {

/// Lets the runner knock obstacles away for a while.
class PowerupInvulerable : public PowerupBase {
public:
    void ActivatePowerup(Collider& player) override;
};

}  // namespace zibbo
