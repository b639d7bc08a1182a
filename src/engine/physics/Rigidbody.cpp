/*
 * Passes a component's calls on to its Box2D body. Each accessor goes through Simulated, which
 * first brings the body up to date with the fields and the transform, so a value written just
 * before a call already counts in it. Without a body, reads give resting values and pushes do
 * nothing.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/internal/World.h"

namespace engine {
namespace {

using physics::FromBox;
using physics::ToBox;
using physics::World;

/// Brought up to date with the component's fields; null while the component is out of the world. An earlier component
/// may ask for it before `OnEnable`.
b2Body* Simulated(const Rigidbody& owner) {
    if (!owner.IsAlive() || !owner.IsEnabled() || !owner.node->IsActive()) return nullptr;
    // This runs at each access and again in OnEnable, so Add has to accept a component that is
    // already in the world.
    physics::Body& body = World::Get().Add(*owner.node->Get<Rigidbody>());
    body.Pull();
    return &body.Box();
}

}  // namespace

COMPONENT(Rigidbody)

void Rigidbody::SetType(BodyType type) {
    bodyType = type;
    // Called for its pull alone, which hands the new type to Box2D at once. While the component is
    // out of the world, only the field changes.
    Simulated(*this);
}

Vec2 Rigidbody::Velocity() const {
    const b2Body* body = Simulated(*this);
    return body ? FromBox(body->GetLinearVelocity()) : Vec2(0);
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (b2Body* body = Simulated(*this)) body->SetLinearVelocity(ToBox(velocity));
}

float Rigidbody::AngularVelocity() const {
    const b2Body* body = Simulated(*this);
    return body ? Degrees(body->GetAngularVelocity()) : 0;
}

void Rigidbody::SetAngularVelocity(float degrees) {
    // Box2D would still turn a body of fixed rotation by a velocity that is set directly, so the
    // write is dropped.
    if (b2Body* body = Simulated(*this); body && !freezeRotation) body->SetAngularVelocity(Radians(degrees));
}

void Rigidbody::AddForce(Vec2 force) {
    // The flag wakes a sleeping body, for which Box2D would otherwise discard the force.
    if (b2Body* body = Simulated(*this)) body->ApplyForceToCenter(ToBox(force), true);
}

void Rigidbody::AddTorque(float torque) {
    if (b2Body* body = Simulated(*this)) body->ApplyTorque(torque, true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    if (b2Body* body = Simulated(*this)) body->ApplyLinearImpulseToCenter(ToBox(impulse), true);
}

void Rigidbody::Sleep() {
    // Box2D also clears the velocities and pending forces of a body that it puts to sleep.
    if (b2Body* body = Simulated(*this)) body->SetAwake(false);
}

void Rigidbody::WakeUp() {
    if (b2Body* body = Simulated(*this)) body->SetAwake(true);
}

bool Rigidbody::IsSleeping() const {
    const b2Body* body = Simulated(*this);
    // A body that is out of the world counts as asleep.
    return !body || !body->IsAwake();
}

void Rigidbody::OnEnable() {
    World::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    World::Get().Remove(*this);
}

}  // namespace engine
