#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// A picture in square tiles that its copies share until one of them writes. A copy is therefore nearly free, and
/// two versions of a picture differ only where their tiles are not the same objects.
class TiledImage {
public:
    static constexpr int TILE_SIDE = 32;
    using Tile = std::array<Pixel, std::size_t{TILE_SIDE} * TILE_SIDE>;

    /// Wholly transparent.
    TiledImage(int width, int height);
    explicit TiledImage(const Bitmap& bitmap);

    int Width() const { return width; }
    int Height() const { return height; }
    const Pixel& At(int x, int y) const { return TileAt(TileIndex(x, y))[Offset(x, y)]; }

    int TileCount() const { return static_cast<int>(tiles.size()); }
    int TileIndex(int x, int y) const { return y / TILE_SIDE * columns + x / TILE_SIDE; }
    /// Where the picture's pixel (x, y) is inside its tile.
    static int Offset(int x, int y) { return y % TILE_SIDE * TILE_SIDE + x % TILE_SIDE; }
    /// The part of the picture that a tile holds.
    PixelRect TileArea(int index) const;
    const Tile& TileAt(int index) const { return *tiles[index]; }
    /// The tile for writing, copied first if it is shared.
    Tile& EditTile(int index);
    bool SharesTile(const TiledImage& other, int index) const { return tiles[index] == other.tiles[index]; }
    void ShareTile(const TiledImage& other, int index) { tiles[index] = other.tiles[index]; }

private:
    int width;
    int height;
    int columns;
    std::vector<std::shared_ptr<Tile>> tiles;
};

}  // namespace engine
