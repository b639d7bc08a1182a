/*
 * Passes a press or a release first to the calls set in the scene, then to the listeners added
 * from code.
 */
#include "services/consent/ButtonPressDetection.h"

namespace zibbo {

COMPONENT(ButtonPressDetection)

void ButtonPressDetection::OnPointerDown(const PointerEvent& /*pointer*/) {
    onPointerDownEvent();
    pressed();
}

void ButtonPressDetection::OnPointerUp(const PointerEvent& /*pointer*/) {
    onPointerUpEvent();
    released();
}

}  // namespace zibbo
