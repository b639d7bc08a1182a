/*
 * Signals an extra life when the player touches the item; any other contact just removes it.
 */
#include "minigames/arcade/falling/GoodItem.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(GoodItem)

void GoodItem::TaskOnTrigger(bool isPlayer, Collider& /*other*/) {
    Vanish(isPlayer);
    if (isPlayer) {
        SignalsMinigame::OnAddLife(1);
    }
}

}  // namespace zibbo
