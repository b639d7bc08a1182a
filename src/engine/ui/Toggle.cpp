/*
 * Keeps an on/off flag and shows the mark that goes with it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

COMPONENT(Toggle)

void Toggle::SetOn(bool value) {
    if (value != isOn) {
        // The flag and the marks are up to date before any listener hears of the change.
        SetOnWithoutNotify(value);
        onValueChanged(value);
    }
}

void Toggle::SetOnWithoutNotify(bool value) {
    isOn = value;
    Show();
}

void Toggle::OnPointerClick(const PointerEvent& pointer) {
    if (IsInteractable() && !IsHeldDown()) {
        // Switched before the base class handles the click, which thus finds the new state.
        SetOn(!isOn);
        Button::OnPointerClick(pointer);
    }
}

void Toggle::OnEnable() {
    Show();
}

void Toggle::Show() {
    if (checkmark) {
        checkmark->SetActive(isOn);
    }
    if (offMark) {
        offMark->SetActive(!isOn);
    }
}

}  // namespace engine
