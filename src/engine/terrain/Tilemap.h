#pragma once

#include "engine/render/Renderer.h"
#include "engine/terrain/Tile.h"

namespace engine {

/// A grid of tiles, written as lines of text. Cell (0, 0) is the bottom left one, and its corner is at the node.
class Tilemap : public Renderer {
public:
    int Columns() const;
    int Rows() const { return static_cast<int>(rows.size()); }
    Vec2 CellSize() const { return cellSize; }
    /// Null for an empty cell, and outside the grid.
    Shared<Tile> GetTile(int x, int y) const;
    /// Every kind of tile that it can show.
    std::vector<Shared<Tile>> Tiles() const;

    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    bool IsCulledByBounds() const override { return true; }

    Color color{1, 1, 1, 1};

private:
    /// From the top down. A character that is not in the legend leaves its cell empty.
    std::vector<std::string> rows;
    std::map<std::string, Shared<Tile>> legend;
    Vec2 cellSize{1, 1};
    FIELDS_WITH(Renderer, color, rows, legend, cellSize)
};

}  // namespace engine
