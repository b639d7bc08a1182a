/*
 * Keeps a sprite index in each tile, which `SwitchAll` sets across a map and `GetTileData` reads.
 */
#include "core/themes/SwitchableTile.h"

namespace zibbo {

ASSET(SwitchableTile)

void SwitchableTile::SwitchAll(const Tilemap& tilemap, int index) {
    for (const Shared<Tile>& tile : tilemap.Tiles()) {
        if (const auto switchable = std::dynamic_pointer_cast<SwitchableTile>(tile)) {
            switchable->GetNextSprite(index);
        }
    }
}

Shared<Sprite> SwitchableTile::GetNextSprite() {
    // With three sprites, index 2 would go on to 3, which does not exist, so it returns to 0.
    return GetNextSprite(Has(spriteIndex + 1) ? spriteIndex + 1 : 0);
}

Shared<Sprite> SwitchableTile::GetNextSprite(int index) {
    if (!Has(index)) {
        return nullptr;
    }
    spriteIndex = index;
    return sprites[index];
}

TileData SwitchableTile::GetTileData() const {
    // The index is checked here too, since an empty sprite list leaves even 0 out of range.
    return Has(spriteIndex) ? TileData{sprites[spriteIndex].get(), solid} : TileData{};
}

}  // namespace zibbo
