#include "engine/physics/Polygon.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

namespace engine::polygon {
namespace {

/// Whether the corner `b`, between `a` and `c`, can be cut off what is left of a counter-clockwise polygon.
bool IsEar(std::span<const Vec2> corners, std::span<const int> remaining, Vec2 a, Vec2 b, Vec2 c) {
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Vec2 p = corners[index];
        return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0 && p != a && p != c;
    });
}

/// One side of a cell, walked with the cell on the left.
struct Side {
    int x;
    int y;
    int heading;  // Quarter turns from the right.
    auto operator<=>(const Side&) const = default;
};

constexpr int HEADINGS = 4;
constexpr std::array<int, HEADINGS> STEP_X{1, 0, -1, 0};
constexpr std::array<int, HEADINGS> STEP_Y{0, 1, 0, -1};

/// Follows the sides from the first one until they close, taking them out of the set.
std::vector<Vec2> TakeOutline(std::set<Side>& sides) {
    std::vector<Vec2> outline;
    const Side first = *sides.begin();
    Side side = first;
    do {
        Side next{side.x + STEP_X[side.heading], side.y + STEP_Y[side.heading], 0};
        // Left first, so that cells which touch only at a corner get an outline each.
        for (const int turn : {1, 0, HEADINGS - 1}) {
            next.heading = (side.heading + turn) % HEADINGS;
            if (sides.erase(next) > 0) break;
        }
        if (next.heading != side.heading) outline.emplace_back(next.x, next.y);
        side = next;
    } while (side != first);
    return outline;
}

}  // namespace

float SignedArea(std::span<const Vec2> corners) {
    float twice = 0;
    for (size_t i = 2; i < corners.size(); ++i) {
        twice += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return twice / 2;
}

bool Encloses(std::span<const Vec2> corners, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<int> Triangulate(std::span<const Vec2> corners) {
    std::vector<int> remaining(corners.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (SignedArea(corners) < 0) std::ranges::reverse(remaining);

    std::vector<int> triangles;
    size_t at = 0;
    // An outline that crosses itself runs out of ears, and keeps the triangles found so far.
    for (size_t misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const size_t count = remaining.size();
        at %= count;
        const int a = remaining[(at + count - 1) % count];
        const int b = remaining[at];
        const int c = remaining[(at + 1) % count];
        if (IsEar(corners, remaining, corners[a], corners[b], corners[c])) {
            if (Cross(corners[b] - corners[a], corners[c] - corners[b]) > 0) {
                triangles.insert(triangles.end(), {a, b, c});
            }
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
        }
        ++at;
    }
    return triangles;
}

std::vector<std::vector<Vec2>> TraceCells(int columns, int rows, const std::function<bool(int, int)>& isFilled) {
    const auto filled = [&](int x, int y) { return x >= 0 && y >= 0 && x < columns && y < rows && isFilled(x, y); };
    std::set<Side> sides;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!filled(x, y)) continue;
            if (!filled(x, y - 1)) sides.insert({x, y, 0});
            if (!filled(x + 1, y)) sides.insert({x + 1, y, 1});
            if (!filled(x, y + 1)) sides.insert({x + 1, y + 1, 2});
            if (!filled(x - 1, y)) sides.insert({x, y + 1, 3});
        }
    }
    std::vector<std::vector<Vec2>> outlines;
    while (!sides.empty()) {
        outlines.push_back(TakeOutline(sides));
    }
    return outlines;
}

}  // namespace engine::polygon
