#pragma once

#include "core/Game.h"

namespace zibbo::FlappyMonster {

/// Scrolls a ground tile, and sends it round again once it is far behind the player.
class PlatformMovement : public Component {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float speed = 0;
    float direction = 1;
    FIELDS(speed, direction)

    Ref<Node> player;
};

}  // namespace zibbo::FlappyMonster
