/*
 * Takes a can through one use: enabling shows it, and a collider tagged Player hides it. If that
 * collider's parent has a tank, the drops also move over to the gauge and the refill starts. The
 * can's own node stays active here.
 */
#include "minigames/arcade/hill/track/CollectFuel.h"

#include "core/signals/SignalsAudio.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/arcade/hill/car/FuelController.h"

namespace zibbo {

COMPONENT(CollectFuel)

void CollectFuel::OnEnable() {
    onHitParticles->node->SetActive(false);
    mainParticles->node->SetActive(true);
    mainParticles->Play();
}

void CollectFuel::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) {
        return;
    }
    mainParticles->Stop();
    // The tank is looked for on the direct parent only; a collider with no parent, or with one
    // that has no tank, just hides the can.
    const Ref<Node> owner = other.node->Parent();
    if (const Ref<FuelController> tank = owner ? owner->Get<FuelController>() : Ref<FuelController>()) {
        // The drops fly over the interface, and outlast the can.
        onHitParticles->node->SetParent(tank->particleTarget, false);
        // Set after the change of parent and in screen coordinates, since the drops now belong to
        // the gauge.
        onHitParticles->node->SetPosition(Camera::Main()->WorldToScreen(Vec2(node->Position())));
        onHitParticles->target = tank->particleTarget->Child(0);
        onHitParticles->node->SetActive(true);
        onHitParticles->Play();
        tank->startFilling = true;
        SignalsAudio::OnPlay("SFX_Car--fuel");
    }
    mainParticles->node->SetActive(false);
}

}  // namespace zibbo
