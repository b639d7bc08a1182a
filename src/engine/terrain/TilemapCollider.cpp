/*
 * Traces the solid cells into closed loops, measured in cells, and scales them to the map's cell
 * size at the end.
 */
#include "engine/terrain/TilemapCollider.h"

#include "engine/physics/Polygon.h"
#include "engine/terrain/Tilemap.h"

namespace engine {

COMPONENT(TilemapCollider)

std::vector<Figure> TilemapCollider::Figures() const {
    const Ref<Tilemap> map = node->Get<Tilemap>();
    if (!map) return {};
    const auto isSolid = [&](int x, int y) {
        const Shared<Tile> tile = map->GetTile(x, y);
        // Empty cells and those outside the grid have no tile, so they are not solid.
        return tile && tile->GetTileData().solid;
    };
    std::vector<Figure> outlines;
    for (std::vector<Vec2>& corners : polygon::TraceCells(map->Columns(), map->Rows(), isSolid)) {
        outlines.push_back({Figure::Kind::Loop, std::move(corners)});
    }
    return Transformed(std::move(outlines), Affine::Scaling(map->CellSize()));
}

}  // namespace engine
