#pragma once

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Joints.h"

namespace zibbo {

/// The driver's head. The run ends a moment after it has touched the ground.
class PlayerDeathByHead : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;

    /// Whether a bump may still end the run.
    static inline bool isDeath = true;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<ParticleSystem> hitParticles;
    float deathTimer = 1;
    Ref<Node> carRb;
    FIELDS(hitParticles, deathTimer, carRb)

    Ref<FixedJoint> hinge;
};

}  // namespace zibbo
