/*
 * Hands a pointer release to the static panel switch, passing itself so that the log can name the
 * caller.
 */
#include "core/buttons/ButtonPopUp.h"

#include "core/popups/PopUpController.h"

namespace zibbo {

COMPONENT(ButtonPopUp)

void ButtonPopUp::OnPointerUp(const PointerEvent& /*pointer*/) {
    PopUpController::ChangePanel(*this, panelName);
}

}  // namespace zibbo
