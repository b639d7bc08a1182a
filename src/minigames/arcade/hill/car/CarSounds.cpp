/*
 * Watches the car and the tank each frame and plays sounds when their state changes, with the last
 * state kept in `isHumming`, `isLow` and `airTime`.
 */
#include "minigames/arcade/hill/car/CarSounds.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(CarSounds)

void CarSounds::OnFrame() {
    const bool hums = car->IsEnabled() && Time::Scale() > 0 && car->Pedal() != 0;
    if (std::exchange(isHumming, hums) != hums) {
        hums ? SignalsAudio::OnPlay("SFX_Car--engine") : SignalsAudio::OnStop("SFX_Car--engine");
    }
    // The left side gives the old value and the right side, read after the exchange, the new one.
    // Both hold only in the frame in which the fuel drops below `lowFuel`.
    if (!std::exchange(isLow, tank->currentFuelAmount < lowFuel) && isLow) {
        SignalsAudio::OnPlay("SFX_Action--warning");
    }
    if (!car->isGrounded) {
        airTime += Time::Delta();
    } else if (std::exchange(airTime, 0) > shortestJump) {
        SignalsAudio::OnPlay("SFX_Action--land");
    }
}

}  // namespace zibbo
