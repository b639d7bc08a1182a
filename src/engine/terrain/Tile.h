#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {

/// What a tilemap's cell holds. Cells share it, so a tile that changes its sprite changes them all at once.
class Tile : public Asset {
public:
    /// Null draws nothing.
    virtual const Sprite* CurrentSprite() const { return sprite.get(); }

    Shared<Sprite> sprite;
    /// Whether a TilemapCollider covers its cells.
    bool solid = true;
    FIELDS(sprite, solid)
};

}  // namespace engine
