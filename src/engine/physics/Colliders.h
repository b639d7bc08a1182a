#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    std::vector<Figure> Figures() const override { return {Figure::Box(size)}; }
    Form CurrentForm() const override { return {size}; }

    Vec2 size{1, 1};
    FIELDS_WITH(Collider, size)
};

class CircleCollider : public Collider {
public:
    std::vector<Figure> Figures() const override { return {Figure::Circle({0, 0}, radius)}; }
    Form CurrentForm() const override { return {Vec2(radius)}; }

    float radius = 0.5F;
    FIELDS_WITH(Collider, radius)
};

/// A box that is rounded at the ends of its longer axis.
class CapsuleCollider : public Collider {
public:
    std::vector<Figure> Figures() const override { return Figure::Capsule(size); }
    Form CurrentForm() const override { return {size}; }

    Vec2 size{1, 2};
    FIELDS_WITH(Collider, size)
};

/// A collider whose shape is a list of points.
class PointsCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);
    Form CurrentForm() const override { return {.revision = revision}; }

private:
    std::vector<Vec2> points;
    FIELDS_WITH(Collider, points)
    int revision = 0;
};

/// A filled outline of either winding. It may be concave, but must not cross itself.
class PolygonCollider : public PointsCollider {
public:
    std::vector<Figure> Figures() const override;
};

/// An open line, for scenery.
class EdgeCollider : public PointsCollider {
public:
    std::vector<Figure> Figures() const override { return {{Figure::Kind::Path, Points()}}; }
};

}  // namespace engine
