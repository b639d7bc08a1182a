/*
 * Answers ray and overlap queries by testing the hull of each fixture that the world's survey
 * returns for the asked layers. The overlap queries run through Matching, which filters and sorts
 * the colliders, and those that want a single one take the first. Raycast keeps its own running
 * nearest instead.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/internal/World.h"

namespace engine {
namespace {

using physics::Fixture;
using physics::Hull;
using physics::World;

template <class Test>
std::vector<Ref<Collider>> Matching(LayerMask layers, Test test) {
    std::vector<Ref<Collider>> found;
    for (const Fixture* fixture : World::Get().Survey(layers)) {
        if (test(fixture->GetHull())) found.emplace_back(fixture->Owner());
    }
    // Ascending by z, and by the order of the references themselves where z is equal, so the
    // result does not depend on the order of the survey.
    std::ranges::sort(found, std::less(),
                      [](const Ref<Collider>& hit) { return std::pair(hit->node->Position().z, hit); });
    return found;
}

Ref<Collider> First(const std::vector<Ref<Collider>>& found) {
    return found.empty() ? Ref<Collider>() : found.front();
}

Ref<Collider> Overlap(std::vector<Figure> figures, Vec2 center, LayerMask layers) {
    // The figures are built around the origin and shifted here. All of them go into one probe, so
    // a capsule's three parts count as a single shape.
    const Hull probe(Transformed(std::move(figures), Affine::Translation(center)));
    return First(Matching(layers, [&](const Hull& hull) { return hull.Overlaps(probe); }));
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const Fixture* fixture : World::Get().Survey(layers)) {
        const std::optional<RayHit> hit =
            fixture->GetHull().Raycast(origin, Normalized(direction), std::min(distance, FAR));
        // Strictly nearer, so of two hits at the same distance the one surveyed first stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
            // The hull knows only its geometry, so the collider is filled in from the fixture.
            nearest->collider = fixture->Owner();
        }
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 point, LayerMask layers) {
    return Matching(layers, [&](const Hull& hull) { return hull.Contains(point); });
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    return First(OverlapPointAll(point, layers));
}

Ref<Collider> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return Overlap({Figure::Circle({0, 0}, radius)}, center, layers);
}

Ref<Collider> Physics::OverlapBox(Vec2 center, Vec2 size, LayerMask layers) {
    return Overlap({Figure::Box(size)}, center, layers);
}

Ref<Collider> Physics::OverlapCapsule(Vec2 center, Vec2 size, LayerMask layers) {
    return Overlap(Figure::Capsule(size), center, layers);
}

}  // namespace engine
