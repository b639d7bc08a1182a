#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// One simple shape. Every collider and every overlap query is a list of these.
struct Figure {
    enum class Kind {
        /// Around its only point.
        Circle,
        /// A triangle or a convex quadrangle.
        Convex,
        /// A closed outline with the solid on its left. Things slide along it without catching on its corners.
        Loop,
        /// An open line, solid from both sides.
        Path
    };

    static Figure Circle(Vec2 center, float radius) { return {Kind::Circle, {center}, radius}; }
    static Figure Box(Vec2 size);
    /// Rounded at the ends of its longer axis.
    static std::vector<Figure> Capsule(Vec2 size);

    /// A circle stays round, and grows with the larger scale.
    void Transform(const Affine& map);
    Rect Bounds() const;

    Kind kind = Kind::Convex;
    std::vector<Vec2> points;
    float radius = 0;
};

std::vector<Figure> Transformed(std::vector<Figure> figures, const Affine& map);
/// Empty for no figures.
Rect BoundsOf(std::span<const Figure> figures);

}  // namespace engine
