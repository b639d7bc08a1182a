/*
 * Settles a harmful item's first contact, which the base class passes on, by signalling a lost
 * life or points.
 */
#include "minigames/arcade/falling/BadItem.h"

#include "core/signals/SignalsAudio.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(BadItem)

namespace {
constexpr int POINTS_FOR_A_MISS = 10;
}

void BadItem::TaskOnTrigger(bool isPlayer, Collider& /*other*/) {
    // Marks the item as spent, so a second contact changes nothing.
    Vanish(isPlayer);
    if (isPlayer) {
        SignalsMinigame::OnAddLife(-1);
    } else {
        SignalsAudio::OnPlay(Random::Chance(0.5F) ? "SFX_DangerousRain--object_01" : "SFX_DangerousRain--object_02");
        SignalsMinigame::OnAddPoins(POINTS_FOR_A_MISS);
    }
}

}  // namespace zibbo
