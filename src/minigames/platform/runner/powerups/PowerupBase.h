#pragma once

#include "minigames/platform/runner/PlayerPowerups.h"

namespace zibbo {

/// An item that gives the runner a power-up when a collider tagged "Player" touches it.
class PowerupBase : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    virtual void ActivatePowerup(Collider& /*player*/) {}

protected:
    void OnStart() override;
    /// Removes the item, and gives the power-ups of the player who took it.
    PlayerPowerups& TakenBy(const Collider& player);

    float duration = 0;
    FIELDS(duration)
};

}  // namespace zibbo
