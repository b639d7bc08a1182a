#pragma once

#include "minigames/platform/jump/platforms/JumpingPlatform.h"

namespace zibbo {

/// Gives one bounce and falls to pieces. It is whole again when it comes back from its pool.
class BreakablePlatform : public JumpingPlatform {
public:
    void OnPlatformContact(DoodleJump_Displacement& player) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Rigidbody>> parts;
    FIELDS_WITH(JumpingPlatform, parts)

    std::vector<Vec3> partsOriginalPosition;
};

}  // namespace zibbo
