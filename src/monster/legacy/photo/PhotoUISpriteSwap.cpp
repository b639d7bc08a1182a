/*
 * Takes a sent sprite only when its type matches this component's own.
 */
#include "monster/legacy/photo/PhotoUISpriteSwap.h"

namespace zibbo {

COMPONENT(PhotoUISpriteSwap)

void PhotoUISpriteSwap::SwapSprite(const Shared<Sprite>& sprite, PhotoUITypes swapped) {
    if (swapped == type) img->sprite = sprite;
}

}  // namespace zibbo
