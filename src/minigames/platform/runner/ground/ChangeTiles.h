#pragma once

#include "core/Game.h"
#include "engine/terrain/Tilemap.h"

namespace zibbo {

/// A developer's aid: Space moves the first switchable tile of its node's tilemap on to its next sprite.
class ChangeTiles : public Component {
    void OnStart() override { tilemap = node->Get<Tilemap>(); }
    void OnFrame() override;

    Ref<Tilemap> tilemap;
};

}  // namespace zibbo
