#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/base/Math.h"

/// The game's one source of chance. The same seed gives the same run on every machine.
namespace engine::Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();
/// From 0 up to 1.
float Fraction();
/// `max` is never drawn, unless it equals `min`.
int Range(int min, int max);
float Range(float min, float max);
bool Chance(float probability);
Vec2 InsideUnitCircle();

template <class List>
decltype(auto) Pick(List& list) {
    if (std::empty(list)) {
        throw std::out_of_range("there is nothing to pick from");
    }
    return list[Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[count - 1], list[Range(0, count)]);
    }
}

}  // namespace engine::Random
