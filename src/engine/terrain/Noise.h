#pragma once

namespace engine {

/// Smooth, repeatable randomness for landscapes.
class Noise {
public:
    /// Gradient noise between 0 and 1. It has about one bump for each unit, and is 0.5 where x and y are both whole.
    static float Perlin(float x, float y);
};

}  // namespace engine
