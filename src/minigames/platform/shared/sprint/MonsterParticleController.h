#pragma once

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"

namespace zibbo {

/// The effects that a running monster carries on its child "Particles". All start hidden.
class MonsterParticleController : public Component {
public:
    /// Empty for a model that carries no effects.
    static Ref<MonsterParticleController> Of(const Node& model);

    void ActriveWalkSmoke(bool active) { SetEmission(*walkSmokeParticle, active); }
    void ActriveRunSmoke(bool active) { SetEmission(*runSmokeParticle, active); }
    void DiableRunSmoke() { runSmoke->SetActive(false); }
    void ActriveBarrier(bool active) { barrier->SetActive(active); }
    /// One short puff.
    void ActriveDustAfterJump(bool active);
    void DiableDustAfterJump() { dustAfterJumpParticle->Stop(); }

private:
    void OnCreate() override;
    static void SetEmission(ParticleSystem& system, bool active);

    Ref<Node> walkSmoke;
    Ref<Node> runSmoke;
    Ref<Node> dustAfterJump;
    Ref<Node> barrier;
    FIELDS(walkSmoke, runSmoke, dustAfterJump, barrier)

    Ref<ParticleSystem> walkSmokeParticle;
    Ref<ParticleSystem> runSmokeParticle;
    Ref<ParticleSystem> dustAfterJumpParticle;
};

}  // namespace zibbo
