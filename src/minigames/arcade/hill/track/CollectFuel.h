#pragma once

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"

namespace zibbo {

/// A fuel can. Driving into it starts a refill, and its drops fly to the gauge.
class CollectFuel : public Component {
public:
    /// A can is put out this many hill points ahead of the car.
    static constexpr int POINTS_AHEAD = 6;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;

    Ref<ParticleSystem> onHitParticles;
    /// Its node is hidden when the can is taken.
    Ref<ParticleSystem> mainParticles;
    FIELDS(onHitParticles, mainParticles)
};

}  // namespace zibbo
