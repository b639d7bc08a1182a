/*
 * Turns a path into either a soft-edged strip of triangles or a row of stamped sprites. Draw gets
 * the path from the subclass, drops repeated neighbours and measures it, then passes both to
 * DrawStamps or DrawBand. These divide by the length and take directions between neighbours, so
 * they need a length above zero and distinct neighbours. Width and colour follow the distance
 * travelled as a share of the length.
 */
#include "engine/render/LineRenderer.h"

namespace engine {
namespace {

/// At a sharp corner the band is at most this many times as wide.
constexpr float MITRE_LIMIT = 2;
constexpr int MAX_STAMPS = 2000;

/// To the left of the path at one of its points, long enough to keep the band's width through a corner.
Vec2 Sideways(std::span<const Vec2> path, std::size_t i) {
    const std::size_t last = path.size() - 1;
    const bool closed = path.front() == path.back();
    // On a closed path the first and last points are equal, so the segment before the first point
    // starts at last - 1. Both ends of the band then get the same mitre and meet without a gap.
    const Vec2 in = Normalized(i > 0 ? path[i] - path[i - 1] : closed ? path[0] - path[last - 1] : path[1] - path[0]);
    const Vec2 out = i < last ? Normalized(path[i + 1] - path[i]) : closed ? Normalized(path[1] - path[0]) : in;
    const Vec2 along = Normalized(in + out);
    // The dot product is the cosine of half the turn: a right-angled corner gives about 0.71 and
    // so a vector about 1.41 long. The lower limit of 0.5 stops sharp corners from growing into
    // long spikes.
    return Vec2(-along.y, along.x) / std::max(glm::dot(along, out), 1 / MITRE_LIMIT);
}

}  // namespace

COMPONENT(LineRenderer)

void RibbonRenderer::Draw(DrawList& list) {
    std::vector<Vec2> path = Path();
    path.erase(std::ranges::unique(path).begin(), path.end());
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    // Rejects a length of zero, which empty and single-point paths have, as well as infinity and
    // NaN.
    if (!std::isnormal(length)) return;
    list.SetBlend(blend);
    if (sprite && spacing > 0) {
        DrawStamps(list, path, length);
    } else {
        DrawBand(list, path, length);
    }
}

void RibbonRenderer::DrawBand(DrawList& list, std::span<const Vec2> path, float length) const {
    // Across the band: a pixel that fades in, the band itself, and a pixel that fades out.
    constexpr int ACROSS = 4;
    const float pixel = 1 / list.PixelsPerUnit();
    std::vector<Vertex> corners;
    std::vector<int> order;
    float travelled = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) travelled += glm::distance(path[i - 1], path[i]);
        const float t = travelled / length;
        const Color color = Lerp(startColor, endColor, t);
        // The solid part stops half a pixel inside the nominal edge and the fade ends half a pixel
        // outside it. A band 10 pixels wide is solid to 4.5 from the middle and gone at 5.5.
        const float solid = std::max(0.0F, Lerp(startWidth, endWidth, t) - pixel) / 2;
        const Vec2 side = Sideways(path, i);
        const int first = static_cast<int>(corners.size());
        corners.insert(corners.end(), {{path[i] - side * (solid + pixel), {t, 0}, color.WithAlpha(0)},
                                       {path[i] - side * solid, {t, 0}, color},
                                       {path[i] + side * solid, {t, 1}, color},
                                       {path[i] + side * (solid + pixel), {t, 1}, color.WithAlpha(0)}});
        // Three quads join this row of corners to the row before; the first row has none to join.
        // In the second row, the first quad is 0, 4, 5 and 0, 5, 1.
        for (int at = first; i > 0 && at < first + ACROSS - 1; ++at) {
            order.insert(order.end(), {at - ACROSS, at, at + 1, at - ACROSS, at + 1, at + 1 - ACROSS});
        }
    }
    list.AddTriangles(sprite ? sprite->GetTexture().get() : nullptr, corners, order);
}

void RibbonRenderer::DrawStamps(DrawList& list, std::span<const Vec2> path, float length) const {
    float travelled = 0;
    int stamp = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 heading = Normalized(path[i] - path[i - 1]);
        const float reached = travelled + glm::distance(path[i - 1], path[i]);
        // The stamp number runs on across segments, so the spacing holds round corners. With a
        // spacing of 1 and a first segment of 2.5, stamps 0 to 2 fall on it and stamp 3 lies 0.5
        // into the next.
        for (; stamp * spacing <= reached && stamp < MAX_STAMPS; ++stamp) {
            const float distance = stamp * spacing;
            // Dividing by the height makes the line's width the stamp's height and keeps the
            // sprite's proportions.
            const Vec2 size = sprite->Size() / sprite->Size().y * Lerp(startWidth, endWidth, distance / length);
            list.SetTransform({heading, {-heading.y, heading.x}, path[i - 1] + heading * (distance - travelled)});
            list.AddSprite(*sprite, Rect::FromCenter({0, 0}, size), Lerp(startColor, endColor, distance / length));
        }
        travelled = reached;
    }
}

Rect RibbonRenderer::Bounds() const {
    const std::vector<Vec2> path = Path();
    if (path.empty()) return Renderer::Bounds();
    Vec2 low = path.front();
    Vec2 high = low;
    for (const Vec2& point : path) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const float margin = std::max(startWidth, endWidth) / 2;
    return Rect::FromMinMax(low - margin, high + margin);
}

std::vector<Vec2> LineRenderer::Path() const {
    std::vector<Vec2> path;
    for (const Vec3& point : points) {
        path.emplace_back(useWorldSpace ? point : node->LocalToWorld(point));
    }
    // The repeated first point is what tells Sideways that the path is closed.
    if (loop && path.size() > 2) path.push_back(path.front());
    return path;
}

}  // namespace engine
