#pragma once

#include "minigames/platform/jump/platforms/Platform.h"

namespace zibbo {

/// Launches the player on every landing, even once its rocket, the first child, has gone.
class RocketPowerUpPlatform : public Platform {
public:
    void OnPlatformContact(DoodleJump_Displacement& player) override;

private:
    void OnEnable() override { ShowRocket(true); }
    void ShowRocket(bool shown);

    float powerupDuration = 0;
    float powerupForce = 0;
    float maxVelocity = 0;
    Ref<Node> powerToDiable;  ///< Optional; it goes with the rocket.
    FIELDS_WITH(Platform, powerupDuration, powerupForce, maxVelocity, powerToDiable)
};

}  // namespace zibbo
