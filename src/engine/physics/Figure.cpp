/*
 * Builds the simple shapes that colliders and overlap queries are made of, maps them from one
 * space to another and measures them. Box and Capsule give figures centred on the origin, which
 * Transformed then moves into place.
 */
#include "engine/physics/Figure.h"

#include <algorithm>

namespace engine {

Figure Figure::Box(Vec2 size) {
    const Vec2 half = size / 2.0F;
    return {Kind::Convex, {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

std::vector<Figure> Figure::Capsule(Vec2 size) {
    const float width = std::min(size.x, size.y);
    // The longer axis less the thickness, so one side is zero. A size of {1, 2} has width 1 and
    // shaft {0, 1}: circles of radius 0.5 at y 0.5 and -0.5, joined by a box of 1 by 1.
    const Vec2 shaft = size - width;
    return {Circle(shaft / 2.0F, width / 2), Circle(shaft / -2.0F, width / 2),
            Box(size.x > size.y ? Vec2(shaft.x, width) : Vec2(width, shaft.y))};
}

void Figure::Transform(const Affine& map) {
    for (Vec2& point : points) {
        point = map.Apply(point);
    }
    radius *= std::max(glm::length(map.x), glm::length(map.y));
    // A mirroring map flips the winding. Reversing the points restores it, which keeps the solid
    // of a Loop on its left.
    if (map.Determinant() < 0) std::ranges::reverse(points);
}

Rect Figure::Bounds() const {
    if (points.empty()) return {};
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min - radius, max + radius);
}

std::vector<Figure> Transformed(std::vector<Figure> figures, const Affine& map) {
    for (Figure& figure : figures) {
        figure.Transform(map);
    }
    return figures;
}

Rect BoundsOf(std::span<const Figure> figures) {
    // Serves only as a bag of points with radius 0, since each figure's own bounds already include
    // its radius.
    Figure corners;
    for (const Figure& figure : figures) {
        const Rect bounds = figure.Bounds();
        corners.points.insert(corners.points.end(), {bounds.Min(), bounds.Max()});
    }
    return corners.Bounds();
}

}  // namespace engine
