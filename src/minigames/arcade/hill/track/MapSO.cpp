/*
 * Samples Perlin noise once for each hill point, with its scale, height and smoothness drawn anew
 * every time, and closes the shape with the bottom corners.
 */
#include "minigames/arcade/hill/track/MapSO.h"

#include "engine/terrain/Noise.h"

namespace zibbo {

ASSET(MapSO)

std::vector<SplinePoint> MapSO::DrawHills() const {
    std::vector<SplinePoint> points;
    for (int i = 0; i < levelLength; ++i) {
        const auto step = static_cast<float>(i);
        const float noise = Noise::Perlin(0, RandNoiser() * step);
        // Of 50 points, 0, 1, 48 and 49 take the fixed height, so pieces that share it join
        // without a step.
        const bool isCorner = i < 2 || i >= levelLength - 2;
        SplinePoint point{.position = {xMultiplier * step, isCorner ? maxCornerHeight : noise * RandYMultiplier()}};
        if (i > 0 && i < levelLength - 1) {
            point.leftTangent.x = -xMultiplier * RandSmoother();
            point.rightTangent.x = xMultiplier * RandSmoother();
        }
        points.push_back(point);
    }
    // Right corner first, then left, so that the outline does not cross itself.
    points.push_back({.position = {xMultiplier * static_cast<float>(levelLength - 1), -bottom}});
    points.push_back({.position = {0, -bottom}});
    return points;
}

}  // namespace zibbo
