/*
 * Defines the collider and material types for the engine, and holds the shape code of the
 * point-based colliders.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/Polygon.h"

namespace engine {

ASSET(PhysicsMaterial)
COMPONENT(BoxCollider)
COMPONENT(CircleCollider)
COMPONENT(CapsuleCollider)
COMPONENT(PolygonCollider)
COMPONENT(EdgeCollider)

void PointsCollider::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    // Form compares this count and not the points, so a new list of the same length still shows as
    // a change.
    ++revision;
}

std::vector<Figure> PolygonCollider::Figures() const {
    const std::vector<Vec2>& corners = Points();
    const std::vector<int> order = polygon::Triangulate(corners);
    std::vector<Figure> triangles;
    for (size_t i = 0; i < order.size(); i += 3) {
        triangles.push_back({Figure::Kind::Convex, {corners[order[i]], corners[order[i + 1]], corners[order[i + 2]]}});
    }
    return triangles;
}

}  // namespace engine
