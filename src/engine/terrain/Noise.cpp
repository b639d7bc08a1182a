#include "engine/terrain/Noise.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

/// The height at (dx, dy) of the slope that passes through a lattice point in that point's own direction.
float Slope(int x, int y, float dx, float dy) {
    constexpr uint32_t DIRECTIONS = 256;
    uint32_t hash = static_cast<uint32_t>(x) * 0x9e3779b1U + static_cast<uint32_t>(y) * 0x85ebca77U + 1;
    hash = (hash ^ (hash >> 16U)) * 0x7feb352dU;
    hash = (hash ^ (hash >> 15U)) * 0x846ca68bU;
    const float angle = static_cast<float>((hash >> 16U) % DIRECTIONS) * 2 * std::numbers::pi_v<float> / DIRECTIONS;
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float Noise::Perlin(float x, float y) {
    const int left = static_cast<int>(std::floor(x));
    const int bottom = static_cast<int>(std::floor(y));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const float lower = std::lerp(Slope(left, bottom, dx, dy), Slope(left + 1, bottom, dx - 1, dy), Fade(dx));
    const float upper =
        std::lerp(Slope(left, bottom + 1, dx, dy - 1), Slope(left + 1, bottom + 1, dx - 1, dy - 1), Fade(dx));
    // Slopes of length 1 blend to at most half the diagonal of a cell.
    return 0.5F + std::lerp(lower, upper, Fade(dy)) / std::numbers::sqrt2_v<float>;
}

}  // namespace engine
