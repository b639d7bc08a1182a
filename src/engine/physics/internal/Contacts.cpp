/*
 * Collects which colliders touch and tells their components when a touch begins, lasts and ends.
 * Solid contacts come from Box2D through PreSolve and GatherResting, trigger overlaps from
 * GatherTriggers, and all of them wait in `gathered`. Deliver then compares these with `touching`,
 * the pairs known from before, and sends the exits, enters and stays. Handlers run only inside
 * Deliver and may disable or destroy colliders, so references are tested again as it goes.
 */
#include "engine/physics/internal/Contacts.h"

namespace engine::physics {
namespace {

Collision Reversed(const Collision& seen) {
    return {seen.ownCollider, seen.collider, seen.point, -seen.normal, -seen.relativeVelocity};
}

bool IsLive(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
    std::vector<Ref<Component>> listeners;
    const auto add = [&](const Node& node) {
        if (node.IsActive()) listeners.insert(listeners.end(), node.Components().begin(), node.Components().end());
    };
    add(*collider.node);
    // With the body on the collider's own node, its components are already listed and would be
    // told twice.
    if (const Ref<Rigidbody> body = collider.AttachedBody(); body && body->node != collider.node) add(*body->node);
    return listeners;
}

}  // namespace

Contacts::Pair Contacts::Pair::Of(const Fixture& a, const Fixture& b, bool isTrigger) {
    Pair pair{a.Owner(), b.Owner(), isTrigger};
    // A fixed order gives two colliders the same key, whichever of them is named first.
    if (pair.second < pair.first) std::swap(pair.first, pair.second);
    return pair;
}

bool Contacts::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !Fixture::Of(*a).Ignores(Fixture::Of(*b));
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    const PhysicsMaterial& a = Fixture::Of(*contact->GetFixtureA()).Material();
    const PhysicsMaterial& b = Fixture::Of(*contact->GetFixtureB()).Material();
    // Box2D mixes these once, when a contact is created. Setting them here lets a changed material
    // count for surfaces that already touch. Frictions of 0.4 and 0.9 give 0.6, the root of 0.36.
    contact->SetFriction(b2MixFriction(a.friction, b.friction));
    contact->SetRestitution(b2MixRestitution(a.bounciness, b.bounciness));
    Gather(*contact);
}

void Contacts::Gather(b2Contact& contact) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B, while a Collision wants it from the other towards its
    // own, hence the minus. If A lands on a floor B, the manifold has (0, -1) and A sees (0, 1).
    const Collision seenByA{Fixture::Of(b).Owner(), Fixture::Of(a).Owner(), FromBox(manifold.points[0]),
                            -FromBox(manifold.normal),
                            FromBox(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity())};
    const Pair pair = Pair::Of(Fixture::Of(a), Fixture::Of(b), false);
    // The stored view is that of `pair.first`. The first contact of a pair wins, so a later
    // GatherResting does not replace the velocity that PreSolve saw before the impact.
    gathered.try_emplace(pair, pair.first == seenByA.ownCollider ? seenByA : Reversed(seenByA));
}

void Contacts::GatherResting(b2World& world) {
    // Box2D does not call PreSolve for contacts whose bodies are all asleep or static. Without
    // this pass such a touch would seem to end.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) Gather(*contact);
    }
}

void Contacts::GatherTriggers(std::span<const Fixture* const> fixtures) {
    for (const Fixture* a : fixtures) {
        if (!a->GetBody()) continue;
        const bool isTrigger = a->Owner().isTrigger;
        for (const Fixture* b : fixtures) {
            // Comparing the bodies also rules out `a` itself.
            if (b->GetBody() == a->GetBody() || !(isTrigger || b->Owner().isTrigger)) continue;
            if (!a->GetHull().Overlaps(b->GetHull()) || a->Ignores(*b)) continue;
            // A body that is made static for a pause stays in its triggers, or it would enter them twice.
            const Pair pair = Pair::Of(*a, *b, true);
            // Two fixtures that both have a body come up once from either side, so it is enough
            // that one can move, and the second find adds nothing. A trigger touch has no point,
            // normal or velocity.
            if (a->CanMove() || touching.contains(pair)) gathered.try_emplace(pair, Collision{pair.second, pair.first});
        }
    }
}

void Contacts::Deliver() {
    const Touches present = std::exchange(gathered, {});
    for (auto touch = touching.begin(); touch != touching.end();) {
        const auto current = touch++;
        // The iterator has already moved on, because extracting an entry invalidates the iterators
        // to it.
        if (!present.contains(current->first)) ended.insert(touching.extract(current));
    }
    // This also holds what Forget set aside since the last delivery. The list is emptied before
    // the handlers run, so a Forget from one of them does not disturb the loop and its exits wait
    // for the next Deliver.
    for (const auto& [pair, collision] : std::exchange(ended, {})) {
        Tell(pair, collision, Phase::Exit);
    }
    for (const auto& [pair, collision] : present) {
        // An earlier handler may have taken one of them away: a coin is collected once, however many touch it.
        if (!IsLive(pair.first) || !IsLive(pair.second)) continue;
        // Recorded before the handlers run, so that IsTouching already agrees with them and a
        // Forget from one finds the pair. A pair gathered in two deliveries and missing from the
        // third gets Enter, Stay and Exit.
        const bool isNew = touching.insert_or_assign(pair, collision).second;
        Tell(pair, collision, isNew ? Phase::Enter : Phase::Stay);
    }
}

void Contacts::Tell(const Pair& pair, const Collision& collision, Phase phase) {
    // Once either collider is gone, nobody is told, not even of the exit.
    if (!pair.first || !pair.second) return;
    // Both lists are made first, so that the second side still hears of it when the first hides or moves either one.
    const std::array sides{std::pair(ListenersOf(*pair.first), collision),
                           std::pair(ListenersOf(*pair.second), Reversed(collision))};
    for (const auto& [listeners, seen] : sides) {
        for (const Ref<Component>& listener : listeners) {
            // Tested for each listener, since the one before may have destroyed it or the other
            // collider.
            if (listener && seen.collider) listener->Guarded([&] { Tell(*listener, seen, pair.isTrigger, phase); });
        }
    }
}

void Contacts::Tell(Component& listener, const Collision& collision, bool isTrigger, Phase phase) {
    Collider& other = *collision.collider;
    switch (phase) {
        case Phase::Enter: return isTrigger ? listener.OnTriggerEnter(other) : listener.OnCollisionEnter(collision);
        case Phase::Stay: return isTrigger ? listener.OnTriggerStay(other) : listener.OnCollisionStay(collision);
        case Phase::Exit: return isTrigger ? listener.OnTriggerExit(other) : listener.OnCollisionExit(collision);
    }
}

void Contacts::Forget(const Collider& collider) {
    for (auto touch = touching.begin(); touch != touching.end();) {
        const auto current = touch++;
        const Pair& pair = current->first;
        // Only sets the pair aside: its exit goes out with the next Deliver.
        if (pair.first == &collider || pair.second == &collider) ended.insert(touching.extract(current));
    }
}

bool Contacts::IsTouching(const Collider& collider, LayerMask layers) const {
    // Reads the pairs of the last delivery, triggers included, and does not test the shapes again.
    return std::ranges::any_of(touching, [&](const Touches::value_type& touch) {
        const Pair& pair = touch.first;
        return (pair.first == &collider && layers.Has(pair.second->layer)) ||
               (pair.second == &collider && layers.Has(pair.first->layer));
    });
}

}  // namespace engine::physics
