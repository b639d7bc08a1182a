#pragma once

#include "core/Game.h"
#include "engine/terrain/Tilemap.h"

namespace zibbo {

/// A tile with a sprite for each theme. Every cell that holds it changes at once.
class SwitchableTile : public Tile {
public:
    /// Switches every such tile of a map to one theme.
    static void SwitchAll(const Tilemap& tilemap, int index);

    /// Moves on to the next sprite, and to the first after the last.
    Shared<Sprite> GetNextSprite();
    /// Selects a sprite; null, and no change, when there is none with that index.
    Shared<Sprite> GetNextSprite(int index);
    /// With no sprite, its cells are empty.
    TileData GetTileData() const override;

private:
    bool Has(int index) const { return index >= 0 && std::cmp_less(index, sprites.size()); }

    std::vector<Shared<Sprite>> sprites;
    int spriteIndex = 0;
    FIELDS_WITH(Tile, sprites, spriteIndex)
};

}  // namespace zibbo
