/*
 * Finds a cell's tile by looking up its character in the legend. The text runs from the top down
 * and y from the bottom up, so GetTile and Draw both flip the row index. Draw goes through the
 * legend first and the cells second, and asks each tile once for its current sprite.
 */
#include "engine/terrain/Tilemap.h"

#include "engine/render/DrawList.h"

namespace engine {

ASSET(Tile)
COMPONENT(Tilemap)

int Tilemap::Columns() const {
    return rows.empty() ? 0 : static_cast<int>(std::ranges::max_element(rows, {}, &std::string::size)->size());
}

Shared<Tile> Tilemap::GetTile(int x, int y) const {
    if (x < 0 || y < 0 || y >= Rows()) return nullptr;
    // Of 3 rows, y = 0 is rows[2], the last line.
    const std::string& row = rows[Rows() - 1 - y];
    // Rows may differ in length: past the end of a short one, the cell is empty.
    const auto entry = x < std::ssize(row) ? legend.find(row.substr(x, 1)) : legend.end();
    return entry == legend.end() ? nullptr : entry->second;
}

std::vector<Shared<Tile>> Tilemap::Tiles() const {
    std::vector<Shared<Tile>> tiles;
    for (const auto& [symbol, tile] : legend) {
        // A tile that stands under two symbols is listed twice.
        if (tile) tiles.push_back(tile);
    }
    return tiles;
}

Rect Tilemap::Bounds() const {
    return node->WorldMatrix().Apply(Rect::FromMinMax({0, 0}, Vec2(Columns(), Rows()) * cellSize));
}

void Tilemap::Draw(DrawList& list) {
    list.SetTransform(node->WorldMatrix());
    // One kind of tile after another, so that each is a single batch.
    for (const auto& [symbol, tile] : legend) {
        const Sprite* sprite = tile ? tile->GetTileData().sprite : nullptr;
        for (int y = 0; sprite && y < Rows(); ++y) {
            const std::string& row = rows[Rows() - 1 - y];
            for (size_t x = row.find(symbol); x != std::string::npos; x = row.find(symbol, x + 1)) {
                const Rect cell = Rect::FromMinMax(Vec2(x, y) * cellSize, Vec2(x + 1, y + 1) * cellSize);
                if (list.IsVisible(cell)) list.AddSprite(*sprite, cell, color);
            }
        }
    }
}

}  // namespace engine
