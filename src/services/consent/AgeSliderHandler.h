#pragma once

#include "engine/ui/Slider.h"
#include "services/consent/ButtonPressDetection.h"

namespace zibbo {

/// An age slider with plus and minus buttons, which speed up the longer they are held.
class AgeSliderHandler : public Component {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Wire(ButtonPressDetection& button, bool increments);
    void ShowButtons(bool shown);
    void Step(float amount);

    Ref<engine::Slider> ageSlider;
    Ref<ButtonPressDetection> plusButton;
    Ref<ButtonPressDetection> minusButton;
    float holdTime = 0.5F;
    float speedMultiplier = 1;
    FIELDS(ageSlider, plusButton, minusButton, holdTime, speedMultiplier)

    float holdTimer = 0;
    bool isHolding = false;
    bool isIncrementing = false;
};

}  // namespace zibbo
