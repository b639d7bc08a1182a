/*
 * Switches a monster's smoke, dust and barrier on and off. OnCreate hides the nodes and keeps
 * their particle systems, which the other methods then play or stop.
 */
#include "minigames/platform/shared/sprint/MonsterParticleController.h"

namespace zibbo {

COMPONENT(MonsterParticleController)

namespace {
constexpr float DUST_SECONDS = 0.3F;
}  // namespace

Ref<MonsterParticleController> MonsterParticleController::Of(const Node& model) {
    const Ref<Node> particles = model.Find("Particles");
    return particles ? particles->Get<MonsterParticleController>() : Ref<MonsterParticleController>();
}

void MonsterParticleController::OnCreate() {
    // All four nodes must be set, since each is used without a check.
    for (const Ref<Node>& effect : {walkSmoke, runSmoke, dustAfterJump, barrier}) {
        effect->SetActive(false);
    }
    walkSmokeParticle = walkSmoke->Get<ParticleSystem>();
    runSmokeParticle = runSmoke->Get<ParticleSystem>();
    dustAfterJumpParticle = dustAfterJump->Get<ParticleSystem>();
}

void MonsterParticleController::ActriveDustAfterJump(bool active) {
    dustAfterJump->SetActive(true);
    if (active) {
        dustAfterJumpParticle->Restart();
    }
    // Scheduled even when active is false, which restarts nothing.
    CallAfter(DUST_SECONDS, &MonsterParticleController::DiableDustAfterJump);
}

void MonsterParticleController::SetEmission(ParticleSystem& system, bool active) {
    // The nodes start hidden, so this one must be shown before its system can be seen playing.
    system.node->SetActive(true);
    active ? system.Play() : system.Stop();
}

}  // namespace zibbo
