#pragma once

#include "minigames/platform/jump/platforms/JumpingPlatform.h"

namespace zibbo {

/// Carries an enemy, who guards its middle.
class EnemyPlatform : public JumpingPlatform {
public:
    void OnPlatformContact(DoodleJump_Displacement& player) override;

private:
    Ref<Node> enemy;
    FIELDS_WITH(JumpingPlatform, enemy)
};

}  // namespace zibbo
