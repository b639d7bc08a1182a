/*
 * Cuts a picture into tiles held by shared pointers. A new image points all its slots at one blank
 * tile, so empty areas take no pixels of their own. Writing goes through `EditTile`, which first
 * gives the image its own copy of a shared tile.
 */
#include "engine/paint/TiledImage.h"

#include <algorithm>

namespace engine {
namespace {

int TilesAlong(int side) {
    // Rounds up: 33 pixels need (33 + 31) / 32 = 2 tiles.
    return (side + TiledImage::TILE_SIDE - 1) / TiledImage::TILE_SIDE;
}

}  // namespace

TiledImage::TiledImage(int width, int height)
    : width(width),
      height(height),
      columns(TilesAlong(width)),
      tiles(static_cast<std::size_t>(columns) * TilesAlong(height), std::make_shared<Tile>()) {}

TiledImage::TiledImage(const Bitmap& bitmap) : TiledImage(bitmap.Width(), bitmap.Height()) {
    for (int index = 0; index < TileCount(); ++index) {
        const PixelRect area = TileArea(index);
        Tile tile{};
        for (int y = area.top; y < area.bottom; ++y) {
            std::copy_n(&bitmap.At(area.left, y), area.Width(), &tile[Offset(area.left, y)]);
        }
        // A tile without any alpha stays on the shared blank one, which drops whatever colour its
        // transparent pixels had.
        if (std::ranges::any_of(tile, [](Pixel pixel) { return pixel.a > 0; })) EditTile(index) = tile;
    }
}

PixelRect TiledImage::TileArea(int index) const {
    const int left = index % columns * TILE_SIDE;
    const int top = index / columns * TILE_SIDE;
    return {left, top, std::min(left + TILE_SIDE, width), std::min(top + TILE_SIDE, height)};
}

TiledImage::Tile& TiledImage::EditTile(int index) {
    if (tiles[index].use_count() > 1) tiles[index] = std::make_shared<Tile>(*tiles[index]);
    return *tiles[index];
}

}  // namespace engine
