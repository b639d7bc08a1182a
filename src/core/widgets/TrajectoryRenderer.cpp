#include "core/widgets/TrajectoryRenderer.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace zibbo {

COMPONENT(TrajectoryRenderer)

void TrajectoryRenderer::RenderTrajectory(Vec3 force) const {
    constexpr float SLICE = Time::PHYSICS_STEP / Physics::VELOCITY_ITERATIONS;
    const Ref<Rigidbody> rb = node->Get<Rigidbody>();
    // `step` is the distance covered in one slice, so gravity changes it by g * slice * slice.
    const Vec3 fall(Physics::GRAVITY * rb->gravityScale * SLICE * SLICE, 0);
    const float kept = 1 - SLICE * rb->linearDrag;
    Vec3 step = force / rb->mass * SLICE;
    Vec3 point(Vec2(node->Position()), 0);

    lineRenderer->points.clear();
    for (int index = 0; index < pointCount; ++index) {
        step = (step + fall) * kept;
        point += step;
        lineRenderer->points.push_back(point);
    }
}

}  // namespace zibbo
