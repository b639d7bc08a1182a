#pragma once

#include "minigames/platform/jump/platforms/JumpingPlatform.h"

namespace zibbo {

/// Carries a bubble, which shields the player from one hit.
class ShieldPlatform : public JumpingPlatform {
public:
    void OnPlatformContact(DoodleJump_Displacement& player) override;

private:
    Ref<Node> shield;
    FIELDS_WITH(JumpingPlatform, shield)
};

}  // namespace zibbo
