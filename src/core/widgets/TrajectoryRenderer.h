#pragma once

#include "core/Game.h"
#include "engine/render/LineRenderer.h"

namespace zibbo {

/// Draws the path that the body on its node would fly.
class TrajectoryRenderer : public Component {
public:
    /// `force` is an impulse, given at once.
    void RenderTrajectory(Vec3 force) const;

private:
    Ref<LineRenderer> lineRenderer;
    int pointCount = 500;
    FIELDS(lineRenderer, pointCount)
};

}  // namespace zibbo
