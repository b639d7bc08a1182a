/*
 * Turns figures into Box2D shapes and answers point, overlap and ray queries on them without
 * asking a Box2D world. The constructor builds the pieces in local space, and Place then sets the
 * transform and the world bounds that the queries use to reject early. Closed lines are kept a
 * second time as loops, because their edges have no inside: Contains counts the loops around a
 * point, and Overlaps and Raycast rely on it for whatever lies wholly within.
 */
#include "engine/physics/internal/Hull.h"

#include "engine/physics/Polygon.h"

namespace engine::physics {
namespace {

/// Box2D cannot tell points apart that are closer than this.
constexpr float GRAIN = b2_linearSlop;

std::vector<Vec2> DistinctPoints(const Figure& figure) {
    std::vector<Vec2> points;
    for (const Vec2& point : figure.points) {
        if (points.empty() || glm::distance(point, points.back()) > GRAIN) points.push_back(point);
    }
    const bool closed = figure.kind != Figure::Kind::Path;
    while (closed && points.size() > 1 && glm::distance(points.front(), points.back()) <= GRAIN) {
        points.pop_back();
    }
    return points;
}

b2AABB BoxAround(const b2Shape& shape, const b2Transform& transform) {
    b2AABB box;
    shape.ComputeAABB(&box, transform, 0);
    return box;
}

}  // namespace

Hull::Hull(const std::vector<Figure>& figures) : localBounds(BoundsOf(figures)) {
    for (const Figure& figure : figures) {
        switch (figure.kind) {
            case Figure::Kind::Circle: AddCircle(figure); break;
            case Figure::Kind::Convex: AddConvex(figure); break;
            case Figure::Kind::Loop:
            case Figure::Kind::Path: AddLine(figure); break;
        }
    }
    if (!pieces.empty()) sample = figures.front().points.front();
    // Gives the bounds a value that fits the pieces even before the first real placement.
    Place(transform);
}

void Hull::AddCircle(const Figure& figure) {
    if (figure.radius < GRAIN) return;
    b2CircleShape circle;
    circle.m_p = ToBox(figure.points.front());
    circle.m_radius = figure.radius;
    pieces.emplace_back(circle);
}

void Hull::AddConvex(const Figure& figure) {
    const std::vector<Vec2> points = DistinctPoints(figure);
    // The sign depends on the winding, which may be either way here. Slivers are dropped because
    // Box2D cannot make a polygon of them.
    if (std::abs(polygon::SignedArea(points)) < GRAIN * GRAIN) return;
    std::vector<b2Vec2> corners(points.size());
    std::ranges::transform(points, corners.begin(), ToBox);
    b2PolygonShape convex;
    convex.Set(corners.data(), static_cast<int>(corners.size()));
    pieces.emplace_back(convex);
}

void Hull::AddLine(const Figure& figure) {
    const std::vector<Vec2> points = DistinctPoints(figure);
    const size_t count = points.size();
    const auto at = [&](size_t index) { return ToBox(points[index % count]); };
    b2EdgeShape edge;
    if (figure.kind == Figure::Kind::Path) {
        for (size_t i = 1; i < count; ++i) {
            edge.SetTwoSided(at(i - 1), at(i));
            pieces.emplace_back(edge);
        }
    } else if (count >= 3) {
        for (size_t i = 0; i < count; ++i) {
            // The edge runs between the middle two points; the outer two are its neighbours, which
            // let Box2D slide things over the corners without snagging. In a square, i = 3 gives
            // points 3, 0, 1 and 2, so the edge from 0 to 1.
            edge.SetOneSided(at(i), at(i + 1), at(i + 2), at(i + 3));
            pieces.emplace_back(edge);
        }
        loops.push_back(points);
    }
}

void Hull::Place(const b2Transform& newTransform) {
    transform = newTransform;
    const Affine matrix{FromBox(transform.q.GetXAxis()), FromBox(transform.q.GetYAxis()), FromBox(transform.p)};
    const Rect area = matrix.Apply(localBounds);
    // Box2D gives polygons and edges a skin of this radius. Without the margin, shapes that touch
    // by their skins would be rejected early.
    bounds = {ToBox(area.Min() - b2_polygonRadius), ToBox(area.Max() + b2_polygonRadius)};
}

const b2Shape& Hull::ShapeOf(const Piece& piece) {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

std::vector<const b2Shape*> Hull::Shapes() const {
    std::vector<const b2Shape*> shapes(pieces.size());
    std::ranges::transform(pieces, shapes.begin(), [](const Piece& piece) { return &ShapeOf(piece); });
    return shapes;
}

bool Hull::Contains(Vec2 point) const {
    const b2Vec2 probe = ToBox(point);
    if (!bounds.Contains({probe, probe})) return false;
    const Vec2 local = FromBox(b2MulT(transform, probe));
    const auto around = std::ranges::count_if(loops, [&](const auto& loop) { return polygon::Encloses(loop, local); });
    // Loops nest by the even-odd rule: a point inside one loop is inside, and a point inside a
    // second loop within the first is in a hole. Edges contain no point in Box2D, so the pieces
    // add circles and polygons here.
    return around % 2 == 1 ||
           std::ranges::any_of(pieces, [&](const Piece& piece) { return ShapeOf(piece).TestPoint(transform, probe); });
}

// One point can stand for the other hull because Overlaps asks this after finding no pieces that
// touch, so a connected figure does not cross a loop.
bool Hull::Swallows(const Hull& other) const {
    return !loops.empty() && !other.pieces.empty() && Contains(FromBox(b2Mul(other.transform, ToBox(other.sample))));
}

bool Hull::Overlaps(const Hull& other) const {
    if (!b2TestOverlap(bounds, other.bounds)) return false;
    for (const Piece& piece : pieces) {
        const b2Shape& own = ShapeOf(piece);
        const b2AABB ownBox = BoxAround(own, transform);
        if (!b2TestOverlap(ownBox, other.bounds)) continue;
        for (const Piece& otherPiece : other.pieces) {
            const b2Shape& theirs = ShapeOf(otherPiece);
            if (b2TestOverlap(ownBox, BoxAround(theirs, other.transform)) &&
                b2TestOverlap(&own, 0, &theirs, 0, transform, other.transform)) {
                return true;
            }
        }
    }
    return Swallows(other) || other.Swallows(*this);
}

std::optional<RayHit> Hull::Raycast(Vec2 origin, Vec2 direction, float distance) const {
    // A ray that starts inside hits at once, with a normal that faces back along it.
    if (Contains(origin)) return RayHit{{}, origin, -direction, 0};
    b2RayCastInput ray{ToBox(origin), ToBox(origin + direction * distance), 1};
    if (distance <= 0 || ray.p1 == ray.p2) return std::nullopt;
    if (!b2TestOverlap(bounds, {b2Min(ray.p1, ray.p2), b2Max(ray.p1, ray.p2)})) return std::nullopt;

    std::optional<RayHit> nearest;
    for (const Piece& piece : pieces) {
        if (b2RayCastOutput hit; ShapeOf(piece).RayCast(&hit, ray, transform, 0)) {
            // Shortens the ray to this hit, so a later piece counts only if it is no farther, and
            // the last hit stored is the nearest. After a hit at fraction 0.5 of a ray 10 long,
            // reach is 5 and anything beyond is missed.
            ray.maxFraction = hit.fraction;
            const float reach = hit.fraction * distance;
            nearest = RayHit{{}, origin + direction * reach, FromBox(hit.normal), reach};
        }
    }
    return nearest;
}

}  // namespace engine::physics
