#pragma once

#include "engine/physics/Joints.h"
#include "engine/physics/internal/Body.h"

namespace engine::physics {

/// An enabled Joint's place in the world.
class Link {
public:
    explicit Link(Joint& component) : owner(component) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { Break(); }

    /// Joins these two, unless one is null, and takes over the joint's fields.
    void Pull(const Body* own, const Body* connected);
    bool Holds(const Body& body) const { return &body == first || &body == second; }
    void Break();

private:
    void Make();

    Ref<Joint> owner;
    const Body* first = nullptr;
    const Body* second = nullptr;
    b2Joint* box = nullptr;
};

}  // namespace engine::physics
