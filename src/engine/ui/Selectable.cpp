/*
 * Keeps the pressed state of a control and derives its drawn scale from the time since that state
 * last changed, so no update per frame is needed.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllAllow(*node, &CanvasGroup::interactable);
}

float Selectable::DipScale() const {
    constexpr float DIP_SECONDS = 0.08F;
    return SmoothStep(dipFrom, pressed ? pressedScale : 1, static_cast<float>(Time::Real() - dipStart) / DIP_SECONDS);
}

void Selectable::HoldDown() {
    heldDown = true;
    if (!pressed) SetPressed(true);
}

void Selectable::OnPointerDown(const PointerEvent& /*pointer*/) {
    if (!heldDown) SetPressed(IsInteractable());
}

void Selectable::OnPointerUp(const PointerEvent& /*pointer*/) {
    if (!heldDown) SetPressed(false);
}

void Selectable::OnDisable() {
    // This is the one place that lifts a hold. With both ends of the dip at 1, the control comes
    // back at full size.
    pressed = heldDown = false;
    dipFrom = 1;
}

void Selectable::SetPressed(bool value) {
    // The scale must be read before the start time and state change, so that a release halfway
    // through a dip continues from there without a jump.
    dipFrom = DipScale();
    dipStart = Time::Real();
    pressed = value;
}

}  // namespace engine
