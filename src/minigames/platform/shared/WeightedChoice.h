#pragma once

#include "core/Game.h"

namespace zibbo {

/// Picks among kinds whose weights are in percent.
namespace WeightedChoice {

/// The first index at which the weights add up to `roll`, or the last when they never do.
int At(std::span<const float> weights, float roll);
/// The same, for a random roll from 0 to 100.
int Draw(std::span<const float> weights);

}  // namespace WeightedChoice

}  // namespace zibbo
