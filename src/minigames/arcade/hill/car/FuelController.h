#pragma once

#include "core/Game.h"
#include "engine/animation/Gradient.h"
#include "engine/ui/Image.h"

namespace zibbo {

/// The car's tank and its gauge. It drains from the first touch on, also during a refill.
class FuelController : public Component {
public:
    bool IsEmpty() const { return currentFuelAmount <= 0; }
    /// One frame of a refill.
    void FillFuel();

    float currentFuelAmount = 0;
    bool startFilling = false;
    /// The gauge: it has the slider, and drops fly to its first child.
    Ref<Node> particleTarget;

private:
    void OnStart() override;
    void OnFrame() override;
    void Show();

    Ref<Image> fuelBar;
    Gradient gradientColor;
    float maxFuelAmount = 100;
    /// Both in units a second. A refill that is slower than the drain never ends.
    float fuelDrainSpeed = 0;
    float fillSpeed = 1;
    /// What a can holds.
    float fuelRestore = 15;
    FIELDS(currentFuelAmount, particleTarget, fuelBar, gradientColor, maxFuelAmount, fuelDrainSpeed, fillSpeed,
           fuelRestore)

    /// The amount when the running refill began.
    float fuelPercent = 0;
};

}  // namespace zibbo
