#pragma once

#include "minigames/arcade/hill/car/DriveCar.h"

namespace zibbo {

/// The engine's hum while a pedal is down, a thud on landing, and a warning as the tank runs low.
class CarSounds : public Component {
    void OnFrame() override;

    Ref<DriveCar> car;
    Ref<FuelController> tank;
    float lowFuel = 20;
    /// Seconds in the air that make a jump of a bump.
    float shortestJump = 0.35F;
    FIELDS(car, tank, lowFuel, shortestJump)

    bool isHumming = false;
    bool isLow = false;
    float airTime = 0;
};

}  // namespace zibbo
