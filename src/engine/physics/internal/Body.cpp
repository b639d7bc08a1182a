#include "engine/physics/internal/Body.h"

namespace engine::physics {
namespace {

constexpr float LEAST_MASS = 1e-4F;
/// Inertia for each unit of mass: the least that is allowed, and that of a body without a solid shape.
constexpr float LEAST_SPREAD = 1e-3F;
constexpr float SHAPELESS_SPREAD = 1;

b2BodyType BoxType(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

Body::Body(b2World& world, Rigidbody& component)
    : owner(component), shown(Pose::Of(*component.node)), beforeStep(shown) {
    const b2BodyDef definition;
    box = world.CreateBody(&definition);
    shown.ApplyTo(*box);
}

Body::~Body() {
    box->GetWorld()->DestroyBody(box);
}

void Body::Pull() {
    PullFields();
    PullTransform();
}

void Body::PullFields() {
    const Rigidbody& fields = *owner;
    box->SetType(BoxType(fields.Type()));
    box->SetEnabled(fields.simulated);
    box->SetFixedRotation(fields.freezeRotation);
    box->SetBullet(fields.continuous);
    box->SetGravityScale(fields.gravityScale);
    box->SetLinearDamping(fields.linearDrag);
    box->SetAngularDamping(fields.angularDrag);
    // Box2D forgets the mass at a change of type or of fixed rotation.
    if (box->GetMass() != std::max(fields.mass, LEAST_MASS)) Weigh();
}

void Body::Weigh() {
    if (box->GetType() != b2_dynamicBody) return;
    const float mass = std::max(owner->mass, LEAST_MASS);
    float area = 0;
    float inertia = 0;
    Vec2 moment{0};
    for (const b2Fixture* fixture = box->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part{};
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        inertia += part.I;
        moment += FromBox(part.center) * part.mass;
    }
    const Vec2 center = area > 0 ? moment / area : Vec2(0);
    const float spread = area > 0 ? inertia / area : SHAPELESS_SPREAD;
    const b2MassData whole{mass, ToBox(center), mass * std::max(spread, glm::dot(center, center) + LEAST_SPREAD)};
    box->SetMassData(&whole);
    reshaped = false;
}

void Body::PullTransform() {
    const Pose written = Pose::Of(*owner->node);
    if (written == shown) return;
    // Only what was written is taken, since the rest of an interpolated node lags behind its body.
    Pose pose = Pose::Of(*box);
    if (written.position.x != shown.position.x) pose.position.x = beforeStep.position.x = written.position.x;
    if (written.position.y != shown.position.y) pose.position.y = beforeStep.position.y = written.position.y;
    // Joints count whole turns, so the angle stays on the turn it is on.
    if (written.angle != shown.angle)
        pose.angle = beforeStep.angle = pose.angle + DeltaAngle(pose.angle, written.angle);
    pose.ApplyTo(*box);
    box->SetAwake(true);
    shown = written;
}

void Body::BeginStep() {
    if (reshaped) Weigh();
    beforeStep = Pose::Of(*box);
}

void Body::EndStep() {
    const Pose carried = Pose::Of(*owner->node);
    // A body above has just moved the node. A free body stays where physics put it; any other rides along.
    if (carried != shown && (owner->Type() != BodyType::Dynamic || !owner->simulated)) {
        Pose pose = Pose::Of(*box);
        pose.position += carried.position - shown.position;
        pose.angle += DeltaAngle(shown.angle, carried.angle);
        pose.ApplyTo(*box);
    }
    Show();
}

void Body::Show() {
    Pose::Of(*box).ApplyTo(*owner->node);
    shown = Pose::Of(*owner->node);
}

void Body::ShowBetweenSteps(float fraction) {
    Node& node = *owner->node;
    if (owner->interpolate) {
        const Pose now = Pose::Of(*box);
        Pose{Lerp(beforeStep.position, now.position, fraction), Lerp(beforeStep.angle, now.angle, fraction)}.ApplyTo(
            node);
    }
    shown = Pose::Of(node);
}

}  // namespace engine::physics
