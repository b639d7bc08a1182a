#pragma once

#include "core/Game.h"

namespace zibbo {

/// Stays level with the player along the way, at its own height.
class DeathZone : public Component {
    void OnStart() override { playerT = Scenes::FindWithTag("Player"); }
    void OnFrame() override { node->SetPosition(Vec2(playerT->Position().x, node->Position().y)); }

    Ref<Node> playerT;
};

}  // namespace zibbo
