#pragma once

#include "engine/physics/PhysicsMaterial.h"

namespace engine {

/// A dynamic body answers to gravity, forces and contacts, a kinematic one only to its velocity; a static one stays.
enum class BodyType { Dynamic, Kinematic, Static };

/// Lets physics move its node. Writing the node's transform, or a parent's, moves the body and keeps its velocity.
/// While the node is inactive the body is at rest and ignores pushes. Its fields may be changed at any time.
class Rigidbody : public Component {
public:
    BodyType Type() const { return bodyType; }
    /// Becoming static stops it.
    void SetType(BodyType type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void SetVelocityX(float x) { SetVelocity({x, Velocity().y}); }
    void SetVelocityY(float y) { SetVelocity({Velocity().x, y}); }
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degrees);

    /// Forces and torques act during the next step; an impulse changes the velocity at once.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);

    /// Stops it where it is, even in the air, until it is woken, moved, pushed or hit. No body falls asleep by itself.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05F;
    bool freezeRotation = false;
    /// When off, it and its colliders are out of the world, and it keeps its velocity for later.
    bool simulated = true;
    /// For a fast body that must not pass through other dynamic ones. None passes through scenery.
    bool continuous = false;
    /// Draws it between its last two steps, for smooth motion. Whatever follows it should do so in `OnLateFrame`.
    bool interpolate = false;
    /// For those of its colliders that have none.
    Shared<PhysicsMaterial> material;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BodyType bodyType = BodyType::Dynamic;
    FIELDS(bodyType, mass, gravityScale, linearDrag, angularDrag, freezeRotation, simulated, continuous, interpolate,
           material)
};

}  // namespace engine
