#pragma once

#include "core/Game.h"

namespace zibbo {

namespace VectorExtensions {

/// Stands for "no position", and parks things out of sight.
inline Vec3 Infinite() {
    constexpr float FAR_AWAY = -999;
    return Vec3(FAR_AWAY);
}

/// Whether x and y each differ by strictly less than the tolerance.
inline bool Iquals2D(Vec3 vector, Vec3 other, float tolerance) {
    return std::abs(vector.x - other.x) < tolerance && std::abs(vector.y - other.y) < tolerance;
}

inline bool Iquals(Vec3 vector, Vec3 other, float tolerance) {
    return Iquals2D(vector, other, tolerance) && std::abs(vector.z - other.z) < tolerance;
}

}  // namespace VectorExtensions

}  // namespace zibbo
