#pragma once

#include "minigames/platform/jump/platforms/JumpingPlatform.h"

namespace zibbo {

/// Carries spikes, which hurt while their first child is shown.
class SpikesPlatform : public JumpingPlatform {
public:
    void OnPlatformContact(DoodleJump_Displacement& player) override;

private:
    Ref<Node> spike;
    FIELDS_WITH(JumpingPlatform, spike)
};

}  // namespace zibbo
