/*
 * Owns the physics world and runs it from hooks in the frame's phases. Components register through
 * the Add and Remove methods, and each step or survey first pulls bodies and then fixtures up to
 * date. A step then simulates, gathers contacts and triggers, and finally delivers them to the
 * game. Between steps, Interpolate shifts nodes for drawing, and EndInterpolation puts them back
 * in the next input phase.
 */
#include "engine/physics/internal/World.h"

namespace engine::physics {
namespace {

std::unique_ptr<World> current;

template <void (World::*STAGE)()>
void RunStage() {
    // An empty world is dropped here, between stages, and not in Remove, which a handler may call
    // while Step is still running.
    if (current && current->IsEmpty()) current.reset();
    if (current) (*current.*STAGE)();
}

const FrameHook restoreHook(FramePhase::Input, &RunStage<&World::EndInterpolation>);
const FrameHook stepHook(FramePhase::Physics, &RunStage<&World::Step>);
const FrameHook interpolateHook(FramePhase::Animation, &RunStage<&World::Interpolate>);
const FrameHook shutdownHook(FramePhase::Shutdown, [] { current.reset(); });

int Depth(const Body* body) {
    int depth = 0;
    for (Ref<Node> node = body->Owner()->node; node; node = node->Parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

World::World() : box(ToBox(Physics::GRAVITY)) {
    // Scenery moves by its transform, which would not wake what lies on it.
    box.SetAllowSleeping(false);
    box.SetContactListener(&contacts);
    box.SetContactFilter(&contacts);
}

World& World::Get() {
    if (!current) current = std::make_unique<World>();
    return *current;
}

Body& World::Add(Rigidbody& rigidbody) {
    const auto [body, isNew] = bodies.try_emplace(rigidbody.node, box, rigidbody);
    // A new body may take over colliders that were attached to a body higher up or to none. They
    // do not look stale, so the flag makes PullFixtures attach them all again.
    hasNewBody |= isNew;
    return body->second;
}

void World::Add(Collider& collider) {
    fixtures.try_emplace(collider, box, collider);
}

void World::Add(Joint& joint) {
    links.try_emplace(joint, joint);
}

void World::Remove(Rigidbody& rigidbody) {
    if (const auto body = bodies.find(rigidbody.node); body != bodies.end()) Erase(body);
}

void World::Remove(Collider& collider) {
    contacts.Forget(collider);
    fixtures.erase(collider);
}

void World::Remove(Joint& joint) {
    links.erase(joint);
}

// Lets go of everything that points to the body before erasing it. Links come first, since Box2D
// would destroy the joints along with the body and leave them with dead pointers; fixtures need
// the living body to remove their parts.
World::Bodies::iterator World::Erase(Bodies::iterator body) {
    for (auto& [joint, link] : links) {
        if (link.Holds(body->second)) link.Break();
    }
    for (auto& [collider, fixture] : fixtures) {
        if (fixture.GetBody() == &body->second) fixture.Detach();
    }
    return bodies.erase(body);
}

Body* World::BodyOn(const Ref<Node>& node) {
    const auto body = bodies.find(node);
    return body == bodies.end() ? nullptr : &body->second;
}

Body* World::BodyOnOrAbove(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        if (Body* body = BodyOn(node)) return body;
    }
    return nullptr;
}

std::vector<Body*> World::ParentsFirst() {
    std::vector<Body*> ordered;
    ordered.reserve(bodies.size());
    for (auto& [node, body] : bodies) {
        ordered.push_back(&body);
    }
    // Moving a node carries its children along, so a parent has to be placed before the bodies
    // below it.
    std::ranges::sort(ordered, {}, Depth);
    return ordered;
}

void World::PullBodies() {
    for (auto entry = bodies.begin(); entry != bodies.end();) {
        // A body that was used before its OnEnable, and hidden before it too, gets no OnDisable.
        if (const Ref<Rigidbody>& owner = entry->second.Owner(); !owner || !owner->node->IsActive()) {
            entry = Erase(entry);
        } else {
            // Steps on before the pull, while Erase above returns the next entry itself.
            entry++->second.Pull();
        }
    }
}

void World::PullFixtures() {
    for (auto& [collider, fixture] : fixtures) {
        if (hasNewBody || fixture.IsStale()) fixture.Attach(BodyOnOrAbove(collider->node));
        fixture.Follow();
    }
    hasNewBody = false;
}

std::vector<const Fixture*> World::Survey(LayerMask layers) {
    PullBodies();
    PullFixtures();
    std::vector<const Fixture*> found;
    for (const auto& [collider, fixture] : fixtures) {
        if (layers.Has(collider->layer) && fixture.IsSimulated()) found.push_back(&fixture);
    }
    return found;
}

void World::Step() {
    PullBodies();
    PullFixtures();
    for (auto& [node, body] : bodies) {
        body.BeginStep();
    }
    for (auto& [joint, link] : links) {
        // A joint without a connected body passes null, which breaks any link it had.
        link.Pull(BodyOn(joint->node), joint->connectedBody ? BodyOn(joint->connectedBody->node) : nullptr);
    }

    box.Step(Time::PHYSICS_STEP, Physics::VELOCITY_ITERATIONS, Physics::POSITION_ITERATIONS);
    contacts.GatherResting(box);
    for (Body* body : ParentsFirst()) {
        body->EndStep();
    }
    // Surveys again after the bodies have ended their step, so that triggers are tested where
    // things are now.
    contacts.GatherTriggers(Survey(LayerMask::All()));
    // Comes last, when no loop over bodies, fixtures or links is running, because handlers may add
    // or remove any of them.
    contacts.Deliver();
}

void World::Interpolate() {
    isInterpolated = std::ranges::any_of(bodies, [](const Bodies::value_type& entry) {
        return entry.second.Owner() && entry.second.Owner()->interpolate;
    });
    if (!isInterpolated) return;
    PullBodies();
    for (Body* body : ParentsFirst()) {
        body->ShowBetweenSteps(Time::StepFraction());
    }
}

void World::EndInterpolation() {
    // Clears the flag as it reads it, so nodes are put back once, and not at all after a frame
    // that did not interpolate.
    if (!std::exchange(isInterpolated, false)) return;
    PullBodies();
    for (Body* body : ParentsFirst()) {
        body->Show();
    }
}

}  // namespace engine::physics
