#pragma once

#include "engine/Engine.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies left of (x) and above (y) something so aligned.
inline Vec2 SpareRoomBefore(Alignment alignment) {
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vec2(column, row) / 2.0F;
}

}  // namespace engine
