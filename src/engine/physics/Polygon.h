#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine::polygon {

/// The z of the cross product: positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive when the corners run counter-clockwise.
float SignedArea(std::span<const Vec2> corners);

/// Whether a ray from `point` crosses the outline an odd number of times.
bool Encloses(std::span<const Vec2> corners, Vec2 point);

/// Cuts a simple polygon of either winding into counter-clockwise triangles: three indices into `corners` for each.
std::vector<int> Triangulate(std::span<const Vec2> corners);

/// The outlines of a grid's filled cells, in cell units with y up: counter-clockwise around islands, clockwise around
/// holes, and with no corner in the middle of a straight run.
std::vector<std::vector<Vec2>> TraceCells(int columns, int rows, const std::function<bool(int x, int y)>& isFilled);

}  // namespace engine::polygon
