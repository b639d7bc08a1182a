#pragma once

#include "minigames/platform/jump/platforms/Platform.h"

namespace zibbo {

enum class PowerupTypes { Rocket, Trampoline };

struct Powerups {
    PowerupTypes type = PowerupTypes::Rocket;
    float duration = 0;
    float force = 0;
    FIELDS(type, duration, force)
};

/// Draws one of its power-ups as it starts. Only a trampoline answers a landing.
class PowerupPlatform : public Platform {
public:
    void OnPlatformContact(DoodleJump_Displacement& player) override;

private:
    void OnStart() override;

    std::vector<Powerups> powerups;
    FIELDS_WITH(Platform, powerups)

    PowerupTypes powType = PowerupTypes::Rocket;
    float powerupDuration = 0;
    float powerupForce = 0;
};

}  // namespace zibbo
