#pragma once

#include "core/Game.h"

namespace zibbo {

namespace PenaltyKickRules {

/// Draws one of `count` layouts, and notes it in `played`. None comes twice until all have come.
int PickLayout(int count, std::vector<int>& played);

/// The timer's colour, from `empty` through `middle` to `full`. Just below a full bar it stays as it was.
std::optional<Color> TimerColor(float fill, Color full, Color middle, Color empty);

}  // namespace PenaltyKickRules

}  // namespace zibbo
