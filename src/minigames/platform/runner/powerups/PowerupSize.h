#pragma once

#include "minigames/platform/runner/powerups/PowerupBase.h"

namespace zibbo {

/// Makes the runner's monster a giant for a while.
class PowerupSize : public PowerupBase {
public:
    void ActivatePowerup(Collider& player) override;

private:
    float sizeMultiplier = 1;
    FIELDS_WITH(PowerupBase, sizeMultiplier)
};

}  // namespace zibbo
