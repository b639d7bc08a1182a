/*
 * Finds the button on its own node at start and subscribes TaskOnClick to it.
 */
#include "monster/legacy/photo/PhotoUIButtonSpriteSwap.h"

namespace zibbo {

COMPONENT(PhotoUIButtonSpriteSwap)

void PhotoUIButtonSpriteSwap::OnStart() {
    b = node->Get<Button>();
    b->onClick.Add(this, &PhotoUIButtonSpriteSwap::TaskOnClick);
}

}  // namespace zibbo
