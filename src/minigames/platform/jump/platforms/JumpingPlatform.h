#pragma once

#include "minigames/platform/jump/platforms/Platform.h"

namespace zibbo {

/// Bounces the player, and nothing more.
class JumpingPlatform : public Platform {
public:
    void OnPlatformContact(DoodleJump_Displacement& player) override { player.OnPlatformContact(force); }

protected:
    float force = 0;
    FIELDS_WITH(Platform, force)
};

}  // namespace zibbo
