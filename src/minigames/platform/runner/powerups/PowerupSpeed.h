#pragma once

#include "minigames/platform/runner/powerups/PowerupBase.h"

namespace zibbo {

/// Raises the runner's top speed for a while.
class PowerupSpeed : public PowerupBase {
public:
    void ActivatePowerup(Collider& player) override;

private:
    float speedMultiplier = 1;
    FIELDS_WITH(PowerupBase, speedMultiplier)
};

}  // namespace zibbo
