/*
 * Keeps the tray beside the monster at its own height, and clears its dishes.
 */
#include "minigames/arcade/dishes/TileDishes_HandHolder.h"

#include "minigames/arcade/dishes/TileDishes_PlayerController.h"

namespace zibbo {

COMPONENT(TileDishes_HandHolder)

void TileDishes_HandHolder::OnFrame() {
    node->SetPosition(Vec2(player->node->Position().x + (player->isRight ? xOffset : -xOffset), node->Position().y));
}

void TileDishes_HandHolder::DestroyDishes() {
    // Stops before child 0, the tray itself, and counts down so that a removal cannot shift the
    // children still to come.
    for (int child = node->ChildCount() - 1; child > 0; --child) {
        Destroy(node->Child(child));
    }
}

}  // namespace zibbo
