#pragma once

#include "core/Game.h"
#include "engine/terrain/SplineTerrain.h"

namespace zibbo {

/// How hilly the track is at one level.
class MapSO : public Asset {
public:
    float RandYMultiplier() const { return Random::Range(minY, maxY); }
    float RandNoiser() const { return Random::Range(minNoise, maxNoise); }
    float RandSmoother() const { return Random::Range(minSmooth, maxSmooth); }

    /// A fresh piece: the hill points from left to right, level at both ends, then the two corners below.
    std::vector<SplinePoint> DrawHills() const;

    /// The number of hill points, and the distance between them.
    int levelLength = 50;
    float xMultiplier = 2;
    float minY = 2;
    float maxY = 2;
    float minSmooth = 0.5F;
    float maxSmooth = 0.5F;
    float minNoise = 0;
    float maxNoise = 0;
    /// The height at which pieces meet.
    float maxCornerHeight = 2;
    float bottom = 10;
    FIELDS(levelLength, xMultiplier, minY, maxY, minSmooth, maxSmooth, minNoise, maxNoise, maxCornerHeight, bottom)
};

}  // namespace zibbo
