#pragma once

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Hull.h"

namespace engine::physics {

/// An enabled collider's place in the world. A solid one is on its Rigidbody's Box2D body, or on a static one of its
/// own. A trigger is unknown to Box2D, which would report it only to dynamic bodies.
class Fixture {
public:
    Fixture(b2World& boxWorld, Collider& component) : world(boxWorld), owner(component) {}
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture() { Detach(); }

    static const Fixture& Of(b2Fixture& part);

    Collider& Owner() const { return *owner; }
    const Hull& GetHull() const { return hull; }
    /// Null when it follows its transform.
    const Body* GetBody() const { return body; }
    bool IsSimulated() const { return !body || body->Box().IsEnabled(); }
    bool CanMove() const { return body && body->Box().GetType() != b2_staticBody; }
    bool Ignores(const Fixture& other) const;
    const PhysicsMaterial& Material() const;

    /// Whether it has moved or changed since the last `Attach`.
    bool IsStale() const;
    /// Catches up with its collider, as a part of `newBody` if there is one.
    void Attach(Body* newBody);
    /// Lets go of its Box2D body, and is stale until it is attached again.
    void Detach();
    /// Catches up with its body.
    void Follow();

private:
    /// What its shapes were built from.
    struct Recipe {
        Collider::Form form;
        Vec2 offset{0};
        bool isTrigger = false;
        Layer layer = Layer::Default;
        LayerMask ignores;
        bool operator==(const Recipe&) const = default;
    };

    Recipe CurrentRecipe() const;
    void Build(const Pose& pose);

    b2World& world;
    Ref<Collider> owner;
    Body* body = nullptr;
    b2Body* ownBox = nullptr;
    std::vector<b2Fixture*> parts;
    Hull hull;
    std::optional<Recipe> recipe;
    /// From its figures to the space of the body.
    Affine placement;
    std::uint32_t transformVersion = 0;
};

}  // namespace engine::physics
