/*
 * Keeps one Box2D joint in step with a joint component. Pull makes it once both bodies are there,
 * makes it anew when either changes, and copies a wheel's fields into it each time; Break destroys
 * it.
 */
#include "engine/physics/internal/Link.h"

namespace engine::physics {

void Link::Pull(const Body* own, const Body* connected) {
    if (own != first || connected != second) Break();
    if (!own || !connected || own == connected) return;
    first = own;
    second = connected;
    if (!box) Make();

    if (const Ref<WheelJoint> fields = owner.As<WheelJoint>()) {
        auto& wheel = static_cast<b2WheelJoint&>(*box);
        float stiffness = 0;
        float damping = 0;
        // The stiffness depends on the masses of both bodies as well as on the fields, so it is
        // worked out on each pull.
        b2LinearStiffness(stiffness, damping, fields->frequency, fields->dampingRatio, &first->Box(), &second->Box());
        wheel.SetStiffness(stiffness);
        wheel.SetDamping(damping);
        wheel.EnableMotor(fields->useMotor);
        wheel.SetMotorSpeed(Radians(fields->motorSpeed));
        wheel.SetMaxMotorTorque(fields->maxMotorTorque);
    }
}

void Link::Make() {
    b2Body& a = first->Box();
    b2Body& b = second->Box();
    if (owner.As<WheelJoint>()) {
        b2WheelJointDef wheel;
        wheel.Initialize(&a, &b, b.GetPosition(), a.GetWorldVector({0, 1}));
        box = a.GetWorld()->CreateJoint(&wheel);
    } else {
        b2WeldJointDef weld;
        weld.Initialize(&a, &b, a.GetPosition());
        box = a.GetWorld()->CreateJoint(&weld);
    }
}

void Link::Break() {
    // Reaches the Box2D world through the first body, which must therefore still exist.
    if (box) first->Box().GetWorld()->DestroyJoint(box);
    box = nullptr;
    first = nullptr;
    second = nullptr;
}

}  // namespace engine::physics
