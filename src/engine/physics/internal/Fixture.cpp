/*
 * Keeps a collider's shapes true to the collider and to the body it rides on. Attach compares the
 * present recipe, body and placement with those of the last build; a difference makes it detach
 * and build anew, otherwise it moves what is there. Build hands the hull's shapes to Box2D unless
 * the collider is a trigger. Detach undoes this and clears the recipe, which leaves the fixture
 * stale.
 */
#include "engine/physics/internal/Fixture.h"

#include <bit>

namespace engine::physics {
namespace {

/// Far from the origin rounding alone shifts a collider on its body, which is no reason to build it again.
bool IsClose(const Affine& a, const Affine& b) {
    constexpr float STRETCH = 1e-3F;
    return glm::distance(a.x, b.x) < STRETCH && glm::distance(a.y, b.y) < STRETCH &&
           glm::distance(a.origin, b.origin) < b2_linearSlop;
}

}  // namespace

const Fixture& Fixture::Of(b2Fixture& part) {
    return *std::bit_cast<const Fixture*>(part.GetUserData().pointer);
}

bool Fixture::Ignores(const Fixture& other) const {
    return owner->ignores.Has(other.owner->layer) || other.owner->ignores.Has(owner->layer);
}

const PhysicsMaterial& Fixture::Material() const {
    static const PhysicsMaterial plain;
    if (owner->material) return *owner->material;
    return body && body->Owner()->material ? *body->Owner()->material : plain;
}

Fixture::Recipe Fixture::CurrentRecipe() const {
    const Collider& collider = *owner;
    return {collider.CurrentForm(), collider.offset, collider.isTrigger, collider.layer, collider.ignores};
}

bool Fixture::IsStale() const {
    return transformVersion != owner->node->TransformVersion() || recipe != CurrentRecipe();
}

void Fixture::Attach(Body* newBody) {
    const Pose pose = Pose::Of(newBody ? *newBody->Owner()->node : *owner->node);
    // A pose has no scale, so scaling the node shows up here and forces a rebuild, while a
    // collider that moves along with its body keeps its placement.
    const Affine newPlacement = pose.Matrix().Inverse() * owner->Matrix();
    if (newBody != body || recipe != CurrentRecipe() || !IsClose(placement, newPlacement)) {
        // Runs while body still names the old one, whose parts it has to destroy.
        Detach();
        body = newBody;
        placement = newPlacement;
        Build(pose);
    } else if (ownBox) {
        pose.ApplyTo(*ownBox);
    }
    // Follow passes over a fixture without a body, so its hull is placed here.
    if (!body) hull.Place({ToBox(pose.position), b2Rot(Radians(pose.angle))});
    transformVersion = owner->node->TransformVersion();
}

void Fixture::Build(const Pose& pose) {
    recipe = CurrentRecipe();
    hull = Hull(Transformed(owner->Figures(), placement));
    if (owner->isTrigger) return;

    if (body) {
        body->Reshape();
    } else {
        const b2BodyDef scenery;
        ownBox = world.CreateBody(&scenery);
        pose.ApplyTo(*ownBox);
    }
    b2FixtureDef definition;
    // Of turns this address back into the fixture, so the fixture must stay where it is while its
    // parts exist.
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(this);
    for (const b2Shape* shape : hull.Shapes()) {
        definition.shape = shape;
        parts.push_back((body ? body->Box() : *ownBox).CreateFixture(&definition));
    }
}

void Fixture::Detach() {
    if (ownBox) {
        world.DestroyBody(ownBox);
    } else if (body) {
        for (b2Fixture* part : parts) {
            body->Box().DestroyFixture(part);
        }
        body->Reshape();
    }
    parts.clear();
    ownBox = nullptr;
    body = nullptr;
    recipe.reset();
}

void Fixture::Follow() {
    if (body) hull.Place(body->Box().GetTransform());
}

}  // namespace engine::physics
