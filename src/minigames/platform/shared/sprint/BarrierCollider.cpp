/*
 * Filters touches by tag, then shows the burst and signals the hit.
 */
#include "minigames/platform/shared/sprint/BarrierCollider.h"

#include "core/widgets/ParticleItem.h"
#include "engine/physics/Collider.h"
#include "minigames/frame/EndingSignals.h"

namespace zibbo {

COMPONENT(BarrierCollider)

void BarrierCollider::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Obstacle")) {
        return;
    }
    // The burst is optional, and takes the obstacle's position before any listener can act on the
    // obstacle.
    if (ParticleItem::particleItemIbulnerability) {
        ParticleItem::particleItemIbulnerability->UseParticle(other.node->Position());
    }
    EndingSignals::onCollideObstacle(other.node);
}

}  // namespace zibbo
