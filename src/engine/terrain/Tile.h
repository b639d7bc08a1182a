#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {

/// What a cell shows right now.
struct TileData {
    const Sprite* sprite = nullptr;  ///< Null draws nothing.
    bool solid = false;
};

/// What a tilemap's cell holds. Cells share it, so a tile that changes its sprite changes them all at once.
class Tile : public Asset {
public:
    virtual TileData GetTileData() const { return {sprite.get(), solid}; }

    Shared<Sprite> sprite;
    /// Whether a TilemapCollider covers its cells.
    bool solid = true;
    FIELDS(sprite, solid)
};

}  // namespace engine
