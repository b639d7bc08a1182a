#include "engine/base/Random.h"

#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions, so the mapping is done here.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}
std::uint64_t Bits() {
    return generator();
}

float Fraction() {
    constexpr int FLOAT_BITS = 24;
    return std::ldexp(static_cast<float>(Bits() >> (64 - FLOAT_BITS)), -FLOAT_BITS);
}

int Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = span == 0 ? 0 : static_cast<std::int64_t>(Bits() % std::abs(span));
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float Range(float min, float max) {
    return Lerp(min, max, Fraction());
}
bool Chance(float probability) {
    return Fraction() < probability;
}

Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Fraction());
    return Rotated({radius, 0}, Range(0.0F, 360.0F));
}

}  // namespace engine::Random
