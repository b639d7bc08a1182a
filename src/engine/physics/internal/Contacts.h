#pragma once

#include "engine/physics/internal/Fixture.h"

namespace engine::physics {

/// Gathers who touches whom during a step, and afterwards tells both sides what began, goes on or ended.
class Contacts final : public b2ContactListener, public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// Adds the solid contacts that the solver passed over, because their bodies sleep.
    void GatherResting(b2World& world);
    void GatherTriggers(std::span<const Fixture* const> fixtures);
    /// Runs the game's handlers, which may change anything.
    void Deliver();

    /// Its contacts end, even if it is back before the next step.
    void Forget(const Collider& collider);
    bool IsTouching(const Collider& collider, LayerMask layers) const;

private:
    enum class Phase { Enter, Stay, Exit };
    /// The older collider comes first.
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger = false;

        static Pair Of(const Fixture& a, const Fixture& b, bool isTrigger);
        bool operator<(const Pair& other) const {
            return std::tie(first, second, isTrigger) < std::tie(other.first, other.second, other.isTrigger);
        }
    };
    /// Each as the pair's first collider sees it.
    using Touches = std::map<Pair, Collision>;

    void Gather(b2Contact& contact);
    static void Tell(const Pair& pair, const Collision& collision, Phase phase);
    static void Tell(Component& listener, const Collision& collision, bool isTrigger, Phase phase);

    Touches gathered;
    Touches touching;
    Touches ended;
};

}  // namespace engine::physics
