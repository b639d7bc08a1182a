#pragma once

#include <variant>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Pose.h"

namespace engine::physics {

/// Figures turned into Box2D shapes and put somewhere in the world. Figures too small to simulate are left out.
class Hull {
public:
    Hull() = default;
    explicit Hull(const std::vector<Figure>& figures);

    void Place(const b2Transform& newTransform);
    std::vector<const b2Shape*> Shapes() const;

    bool Contains(Vec2 point) const;
    bool Overlaps(const Hull& other) const;
    /// `direction` has length 1. The hit names no collider.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance) const;

private:
    using Piece = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

    static const b2Shape& ShapeOf(const Piece& piece);
    void AddCircle(const Figure& figure);
    void AddConvex(const Figure& figure);
    void AddLine(const Figure& figure);
    /// Whether the other lies inside its loops, where there is no shape to touch.
    bool Swallows(const Hull& other) const;

    std::vector<Piece> pieces;
    std::vector<std::vector<Vec2>> loops;
    /// Any point that belongs to it.
    Vec2 sample{0};
    Rect localBounds;
    b2Transform transform{{0, 0}, b2Rot(0)};
    b2AABB bounds{{0, 0}, {0, 0}};
};

}  // namespace engine::physics
