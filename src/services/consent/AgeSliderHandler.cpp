/*
 * Moves the age slider while a plus or minus button is held. Pressing a button records the
 * direction and restarts the timer that OnFrame reads; letting go stops it. The buttons stay
 * hidden until the slider's value first changes.
 */
#include "services/consent/AgeSliderHandler.h"

namespace zibbo {

COMPONENT(AgeSliderHandler)

void AgeSliderHandler::OnStart() {
    Wire(*plusButton, true);
    Wire(*minusButton, false);
    ageSlider->onValueChanged.Add(this, [this] { ShowButtons(true); });
    ShowButtons(false);
}

void AgeSliderHandler::Wire(ButtonPressDetection& button, bool increments) {
    const Ref<AgeSliderHandler> self = this;
    button.AddListenerPointerDown([self, increments] {
        self->isIncrementing = increments;
        self->isHolding = true;
        self->holdTimer = 0;
        // One whole step at once, so that a short tap changes the age by one.
        self->Step(1);
    });
    button.AddListenerPointerUp([self] { self->isHolding = false; });
}

void AgeSliderHandler::OnFrame() {
    if (!isHolding) {
        return;
    }
    holdTimer += Time::Delta();
    if (holdTimer >= holdTime) {
        // The step grows with the time held. With the default settings, 0.75 s gives a step of 0.5
        // in that frame, and 1 s gives a step of 1.
        Step((holdTimer - holdTime) / holdTime * speedMultiplier);
    }
}

void AgeSliderHandler::ShowButtons(bool shown) {
    plusButton->node->SetActive(shown);
    minusButton->node->SetActive(shown);
}

void AgeSliderHandler::Step(float amount) {
    ageSlider->SetValue(ageSlider->GetValue() + (isIncrementing ? amount : -amount));
}

}  // namespace zibbo
