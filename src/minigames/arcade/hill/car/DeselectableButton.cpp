/*
 * Enter, exit, deselect and disable all end in SetHeld, so a pedal that is disabled while held is
 * let go too.
 */
#include "minigames/arcade/hill/car/DeselectableButton.h"

#include "engine/ui/Image.h"

namespace zibbo {

COMPONENT(DeselectableButton)

void DeselectableButton::SetHeld(bool held) {
    const float shade = held ? 0.5F : 1;
    node->Child(0)->Get<Image>()->color = {shade, shade, shade, 1};
    const float push = isGas ? -1 : 1;
    direction = held ? push : 0;
}

}  // namespace zibbo
