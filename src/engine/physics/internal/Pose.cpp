#include "engine/physics/internal/Pose.h"

#include "engine/physics/Polygon.h"

namespace engine::physics {

Pose Pose::Of(const Node& node) {
    // The angle is read from the vertical axis, which mirroring leaves alone.
    const Affine matrix = node.WorldMatrix();
    const Vec2 up = matrix.y == Vec2(0) ? Vec2(node.Up()) : matrix.y;
    return {matrix.origin, AngleOf({up.y, -up.x})};
}

void Pose::ApplyTo(Node& node) const {
    constexpr float SMALLEST_TURN = 1e-3F;
    const Pose present = Of(node);
    if (position != present.position) node.SetPosition(position);

    const float turn = DeltaAngle(present.angle, angle);
    if (std::abs(turn) < SMALLEST_TURN) return;
    // Seen in a mirror, its own angle runs the other way.
    const Vec3 outerScale = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
    const float sense = Sign(polygon::Cross(Vec2(node.Right()), Vec2(node.Up()))) * Sign(outerScale.x * outerScale.y);
    node.SetLocalAngle(DeltaAngle(0, node.LocalAngle() + turn * sense));
}

}  // namespace engine::physics
