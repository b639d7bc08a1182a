#pragma once

#include "core/Game.h"

namespace zibbo {

/// Turns an enemy, which is drawn facing left, towards the player.
class EnemyRotationController : public Component {
    void OnCreate() override;
    void OnFrame() override;

    Ref<Node> player;
};

}  // namespace zibbo
