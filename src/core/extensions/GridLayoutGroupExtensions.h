#pragma once

#include <glm/ext/vector_int2.hpp>

#include "core/Game.h"
#include "engine/ui/GridLayout.h"

namespace zibbo {

namespace GridLayoutGroupExtensions {

/// The columns (x) and rows (y) that the grid's children fill. A flexible grid must have been laid out.
glm::ivec2 Size(const GridLayout& grid);

}  // namespace GridLayoutGroupExtensions

}  // namespace zibbo
