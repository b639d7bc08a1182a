/*
 * Turns the spline points into a closed outline of short lines, and draws sprites in bands along
 * its upper side. Outline, Revision, Bounds and Draw call Trace first, which rebuilds the cached
 * outline and bounds only when the points differ from its copy. DrawBand reads those caches
 * without checking them, so it must run after Trace.
 */
#include "engine/terrain/SplineTerrain.h"

#include "engine/physics/Polygon.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// Short enough for a wheel to roll over the corners unnoticed.
constexpr float LINE_LENGTH = 0.4F;

/// Adds the cubic curve between two points, without its end.
void AppendCurve(std::vector<Vec2>& corners, const SplinePoint& from, const SplinePoint& to) {
    const bool isStraight = from.rightTangent == Vec2(0) && to.leftTangent == Vec2(0);
    // Counts by the straight distance, not the curve's length: points 3 apart get 8 lines, since 3
    // / 0.4 is 7.5. Two points in the same place still get one.
    const int lines = isStraight ? 1 : std::max(1, CeilToInt(glm::distance(from.position, to.position) / LINE_LENGTH));
    for (int line = 0; line < lines; ++line) {
        const float t = static_cast<float>(line) / static_cast<float>(lines);
        const float s = 1 - t;
        corners.push_back(s * s * s * from.position + 3 * s * s * t * (from.position + from.rightTangent) +
                          3 * s * t * t * (to.position + to.leftTangent) + t * t * t * to.position);
    }
}

}  // namespace

COMPONENT(SplineTerrain)

void SplineTerrain::Trace() const {
    // The points are public and give no notice of a change, so they are compared with last time's
    // copy.
    if (points == traced) return;
    traced = points;
    ++revision;
    outline.points.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        AppendCurve(outline.points, points[i], points[(i + 1) % points.size()]);
    }
    // DrawBand finds the surface by its direction, so an outline that runs clockwise is turned
    // round here.
    if (polygon::SignedArea(outline.points) < 0) std::ranges::reverse(outline.points);
    localBounds = outline.Bounds();
}

const Figure& SplineTerrain::Outline() const {
    Trace();
    return outline;
}

int SplineTerrain::Revision() const {
    Trace();
    return revision;
}

Rect SplineTerrain::Bounds() const {
    Trace();
    Rect area = localBounds;
    // Makes room for the part of the edge sprite that stands above the surface, or it would be
    // culled while still in view.
    if (edge) area.height += edge->Bounds().Max().y;
    return node->WorldMatrix().Apply(area);
}

void SplineTerrain::Draw(DrawList& list) {
    Trace();
    list.SetTransform(node->WorldMatrix());
    // Enough rows to reach the bottom from the highest corner: a height of 5 with tiles 2 high
    // takes 3.
    if (fill) DrawBand(list, *fill, 0, CeilToInt(localBounds.height / fill->WorldSize().y));
    if (edge) DrawBand(list, *edge, edge->Bounds().Max().y, 1);
}

void SplineTerrain::DrawBand(DrawList& list, const Sprite& sprite, float lift, int rows) const {
    constexpr std::array QUAD{0, 1, 2, 0, 2, 3};
    const Vec2 tile = sprite.WorldSize();
    const float bottom = localBounds.y;
    const std::vector<Vec2>& corners = outline.points;

    for (size_t i = 0; i < corners.size(); ++i) {
        // The outline runs counter-clockwise, so the surface is where it runs to the left.
        const Vec2 right = corners[i];
        const Vec2 left = corners[(i + 1) % corners.size()];
        if (left.x >= right.x) continue;
        if (!list.IsVisible(Rect::FromMinMax({left.x, bottom}, {right.x, std::max(left.y, right.y) + lift}))) continue;

        // Textures do not wrap, so a line is cut wherever the sprite starts again.
        for (int column = FloorToInt(left.x / tile.x); column < CeilToInt(right.x / tile.x); ++column) {
            // With tiles 2 wide, a line from x = 3 to 7 is cut into 3 to 4, 4 to 6 and 6 to 7.
            const float start = static_cast<float>(column) * tile.x;
            const float from = std::max(left.x, start);
            const float to = std::min(right.x, start + tile.x);
            const auto vertex = [&](float x, int row, float down) {
                const float surface = Lerp(left.y, right.y, InverseLerp(left.x, right.x, x));
                const float top = surface + lift - static_cast<float>(row) * tile.y;
                // At the bottom the texture is cut, not squeezed: with top 1, bottom 0 and tiles 2
                // high, v ends at 0.5. A row wholly below the bottom becomes flat.
                const float y = std::max(top - down * tile.y, bottom);
                return Vertex{{x, y}, {Clamp01((x - start) / tile.x), Clamp01(1 - (top - y) / tile.y)}, color};
            };
            for (int row = 0; row < rows; ++row) {
                const std::array quad{vertex(from, row, 1), vertex(to, row, 1), vertex(to, row, 0),
                                      vertex(from, row, 0)};
                list.AddTriangles(sprite.GetTexture().get(), quad, QUAD);
            }
        }
    }
}

}  // namespace engine
