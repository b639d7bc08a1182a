/*
 * Reports the landing with the spikes and this node while `Rider` finds them, and otherwise just
 * bounces.
 */
#include "minigames/platform/jump/platforms/SpikesPlatform.h"

namespace zibbo {

COMPONENT(SpikesPlatform)

void SpikesPlatform::OnPlatformContact(DoodleJump_Displacement& player) {
    if (Rider(spike)) {
        player.OnSpikePlatformContact(force, spike, node);
    } else {
        player.OnPlatformContact(force);
    }
}

}  // namespace zibbo
