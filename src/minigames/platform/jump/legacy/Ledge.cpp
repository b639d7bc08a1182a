/*
 * Answers a `Displacement` that enters its trigger: it plays the sound, launches or bounces the
 * player, and takes one life if `lostLife` is set. Other colliders are ignored.
 */
#include "minigames/platform/jump/legacy/Ledge.h"

#include "core/signals/SignalsAudio.h"
#include "minigames/arcade/falling/PlayerHP.h"
#include "minigames/platform/jump/legacy/Displacement.h"
#include "minigames/platform/shared/DestroyOverDistance.h"

namespace zibbo {

COMPONENT(Ledge)

void Ledge::OnTriggerEnter(Collider& other) {
    const Ref<Displacement> player = other.node->Get<Displacement>();
    if (!player) {
        return;
    }
    SignalsAudio::OnPlay(sound);
    if (rocketSeconds > 0) {
        player->RocketJump(force, rocketSpeed, rocketSeconds, node->Position());
    } else {
        player->OnPlatformContact(force);
    }
    if (lostLife) {
        // The copy appears where the player is, and measures its distance from the player's node.
        Instantiate(lostLife, other.node->Position())->Get<DestroyOverDistance>()->StartCheckingDistance(other.node);
        other.node->Get<PlayerHP>()->RemoveHP(1);
    }
}

}  // namespace zibbo
