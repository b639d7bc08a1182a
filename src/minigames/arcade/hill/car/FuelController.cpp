/*
 * Drains the tank with time and shows what is left on the gauge. While startFilling is set,
 * OnFrame hands over to FillFuel; fuelPercent follows the amount only outside a refill, so during
 * one it still holds the level from which the target is worked out.
 */
#include "minigames/arcade/hill/car/FuelController.h"

#include "engine/ui/Slider.h"
#include "minigames/arcade/hill/HillClimbManager.h"

namespace zibbo {

COMPONENT(FuelController)

void FuelController::OnStart() {
    currentFuelAmount = maxFuelAmount;
    fuelPercent = maxFuelAmount;
    Show();
}

void FuelController::OnFrame() {
    if (currentFuelAmount >= 0 && HillClimbManager::gameStarted) {
        currentFuelAmount -= fuelDrainSpeed * Time::Delta();
    }
    Show();
    if (startFilling) {
        FillFuel();
    } else {
        fuelPercent = currentFuelAmount;
    }
}

void FuelController::FillFuel() {
    // A refill begun at 40 aims for 55 throughout, whatever drains meanwhile; one begun at 95 is
    // capped at 100.
    const float target = std::min(fuelPercent + fuelRestore, maxFuelAmount);
    currentFuelAmount = std::max(MoveTowards(currentFuelAmount, target, fillSpeed * Time::Delta()), 0.0F);
    if (currentFuelAmount >= target) {
        startFilling = false;
    }
    Show();
}

void FuelController::Show() {
    const float ratio = Clamp01(currentFuelAmount / maxFuelAmount);
    fuelBar->fillAmount = ratio;
    fuelBar->color = gradientColor.Evaluate(ratio);
    particleTarget->Get<engine::Slider>()->SetValue(ratio);
}

}  // namespace zibbo
