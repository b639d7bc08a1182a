#pragma once

#include "minigames/platform/jump/platforms/JumpingPlatform.h"

namespace zibbo {

/// Throws the player into a somersault.
class TrampolinePowerUpPlatform : public JumpingPlatform {
public:
    void OnPlatformContact(DoodleJump_Displacement& player) override;
};

}  // namespace zibbo
