#pragma once

#include "engine/physics/internal/Contacts.h"
#include "engine/physics/internal/Link.h"

namespace engine::physics {

/// The Box2D world behind the enabled physics components. Nothing is told to it as it changes: it catches up with
/// fields and transforms before each step and each query.
class World {
public:
    World();
    /// Made on first use, and dropped once it is empty, so that a scene without physics pays nothing.
    static World& Get();

    /// Adding a body again gives the one it already has.
    Body& Add(Rigidbody& rigidbody);
    void Add(Collider& collider);
    void Add(Joint& joint);
    void Remove(Rigidbody& rigidbody);
    void Remove(Collider& collider);
    void Remove(Joint& joint);
    bool IsEmpty() const { return bodies.empty() && fixtures.empty() && links.empty(); }

    void Step();
    /// Puts interpolated nodes between their last two steps for drawing, and back again for the next frame's logic.
    void Interpolate();
    void EndInterpolation();

    /// The simulated colliders of these layers, up to date and oldest first.
    std::vector<const Fixture*> Survey(LayerMask layers);
    const Contacts& GetContacts() const { return contacts; }

private:
    using Bodies = std::map<Ref<Node>, Body>;

    Bodies::iterator Erase(Bodies::iterator body);
    Body* BodyOn(const Ref<Node>& node);
    Body* BodyOnOrAbove(Ref<Node> node);
    std::vector<Body*> ParentsFirst();
    void PullBodies();
    void PullFixtures();

    // Each of these points into the ones before it.
    Contacts contacts;
    b2World box;
    Bodies bodies;
    std::map<Ref<Collider>, Fixture> fixtures;
    std::map<Ref<Joint>, Link> links;

    bool hasNewBody = false;
    bool isInterpolated = false;
};

}  // namespace engine::physics
