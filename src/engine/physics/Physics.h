#pragma once

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// Questions to the world. They see every enabled collider, triggers too, where its transform puts it right now. Of
/// several overlaps the one nearest to the camera comes first, then the oldest.
class Physics {
public:
    static constexpr Vec2 GRAVITY{0, -9.81F};
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;
    /// No ray is longer.
    static constexpr float FAR = 10000;

    /// The nearest hit. A ray that starts inside a collider hits it at distance 0.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance = FAR,
                                         LayerMask layers = LayerMask::All());

    static std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, LayerMask layers = LayerMask::All());
    static Ref<Collider> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
    static Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
    static Ref<Collider> OverlapBox(Vec2 center, Vec2 size, LayerMask layers = LayerMask::All());
    static Ref<Collider> OverlapCapsule(Vec2 center, Vec2 size, LayerMask layers = LayerMask::All());
};

}  // namespace engine
