/*
 * Passes a click on to the scene's calls and to the code that listens.
 */
#include "engine/ui/Button.h"

namespace engine {

COMPONENT(Button)
ACTION(Selectable, SetInteractable)

void Button::OnPointerClick(const PointerEvent& /*pointer*/) {
    // Checked once, before the calls: one that switches the button off does not keep onClick from
    // being raised.
    if (IsInteractable() && !IsHeldDown()) {
        std::ranges::for_each(calls, &SceneCall::operator());
        onClick();
    }
}

}  // namespace engine
