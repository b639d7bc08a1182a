/*
 * Guards the combo multiplier and signals the points: with addScore at 1 and a multiplier of 3, it
 * sends 3.
 */
#include "minigames/arcade/dance/ColorPattern_Pointer.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(ColorPattern_Pointer)

void ColorPattern_Pointer::SetComboMultiplier(int value) {
    if (value >= 1 && value <= maxCombo) {
        comboMultiplier = value;
    }
}

void ColorPattern_Pointer::AddPoints() const {
    SignalsMinigame::OnAddPoins(addScore * comboMultiplier);
}

}  // namespace zibbo
