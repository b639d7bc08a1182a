#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Pose.h"

namespace engine::physics {

/// Keeps a Rigidbody, its node and their Box2D body in agreement. It tells the game's writes to the transform from its
/// own by remembering where it last left the node.
class Body {
public:
    Body(b2World& world, Rigidbody& component);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    const Ref<Rigidbody>& Owner() const { return owner; }
    b2Body& Box() const { return *box; }
    /// Call when its solid shapes have changed.
    void Reshape() { reshaped = true; }

    /// Takes over whatever the game has changed in the fields and the transform.
    void Pull();
    void BeginStep();

    // These move the node. They go parents first, after a `Pull` of every body.

    void EndStep();
    void Show();
    void ShowBetweenSteps(float fraction);

private:
    void PullFields();
    void PullTransform();
    void Weigh();

    Ref<Rigidbody> owner;
    b2Body* box;
    Pose shown;
    Pose beforeStep;
    bool reshaped = true;
};

}  // namespace engine::physics
