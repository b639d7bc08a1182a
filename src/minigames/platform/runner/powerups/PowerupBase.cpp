/*
 * Filters touches by tag and leaves the effect to the subclass's ActivatePowerup, which calls
 * TakenBy to use up the item.
 */
#include "minigames/platform/runner/powerups/PowerupBase.h"

#include "minigames/platform/runner/powerups/PowerupRefs.h"

namespace zibbo {

COMPONENT(PowerupBase)

void PowerupBase::OnStart() {
    // A PowerupRefs on the same node overrides the item's own duration.
    if (const Ref<PowerupRefs> refs = node->Get<PowerupRefs>()) {
        duration = refs->duration;
    }
}

void PowerupBase::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) {
        ActivatePowerup(other);
    }
}

PlayerPowerups& PowerupBase::TakenBy(const Collider& player) {
    Destroy(node);
    return *player.node->Get<PlayerPowerups>();
}

}  // namespace zibbo
