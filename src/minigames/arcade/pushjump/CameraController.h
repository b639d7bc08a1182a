#pragma once

#include "core/Game.h"

namespace zibbo {

/// Keeps the camera as far ahead of the player as it started, at its own height.
class CameraController : public Component {
public:
    Vec3 offset{0};

private:
    void OnStart() override { offset = node->Position() - player->Position(); }
    void OnLateFrame() override { node->SetPosition(Vec2(player->Position().x + offset.x, node->Position().y)); }

    Ref<Node> player;
    FIELDS(player, offset)
};

}  // namespace zibbo
