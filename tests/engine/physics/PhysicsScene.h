/*
 * Puts scenes together in code for the physics tests and records what a component hears of
 * contacts. A collider is placed on a new node, a body is added to that same node, and a listener
 * goes beside either of them. Time then runs through FrameLoop, after which a test reads
 * positions, velocities or the text that the log has gathered.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"
#include "support/EngineTest.h"

namespace engine {

/// Writes down the contacts that it hears begin and end.
class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
    // Counted apart from `heard`, so that the text does not depend on how many steps a contact
    // lasts.
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit ", other); }
    void OnCollisionEnter(const Collision& collision) override {
        // Stored before Note, because `react` runs inside Note and may want to read it.
        impact = collision;
        Note("hit ", *collision.collider);
    }
    void OnCollisionExit(const Collision& collision) override { Note("leave ", *collision.collider); }

    std::string heard;
    int stays = 0;
    Collision impact;
    std::function<void()> react;

private:
    void Note(const char* verb, const Collider& other) {
        // The inner brackets make a std::string first; two bare character pointers could not be
        // added. Entering and leaving A gives "enter A, exit A".
        heard += (heard.empty() ? "" : ", ") + (verb + other.node->Name());
        if (react) react();
    }
};

class PhysicsScene : public EngineTest {
protected:
    /// The gap that Box2D leaves between things at rest.
    static constexpr float SKIN = 0.025F;

    template <class Shape = BoxCollider>
    static Ref<Shape> Place(const std::string& name, Vec2 position, const Ref<Node>& parent = {}) {
        const Ref<Node> node = Node::Create(name, parent);
        node->SetPosition(position);
        return node->Add<Shape>();
    }
    template <class Shape = BoxCollider>
    static Ref<Rigidbody> Body(const std::string& name, Vec2 position, BodyType type = BodyType::Dynamic,
                               const Ref<Node>& parent = {}) {
        const Ref<Rigidbody> body = Place<Shape>(name, position, parent)->node->template Add<Rigidbody>();
        body->SetType(type);
        return body;
    }
    static Ref<BoxCollider> Trigger(const std::string& name, Vec2 position) {
        const Ref<BoxCollider> trigger = Place(name, position);
        trigger->isTrigger = true;
        return trigger;
    }
    /// Its top is at height 0.
    static Ref<BoxCollider> Floor() {
        const Ref<BoxCollider> floor = Place("Floor", {0, -0.5F});
        floor->size = {200, 1};
        floor->layer = Layer::Ground;
        return floor;
    }
    static Ref<ContactLog> Listen(const Ref<Component>& beside) { return beside->node->Add<ContactLog>(); }
    static Vec2 At(const Ref<Component>& component) { return component->node->Position(); }
    // Five physics steps of 0.02 seconds.
    static void Settle() { FrameLoop::Run(0.1); }
};

}  // namespace engine
