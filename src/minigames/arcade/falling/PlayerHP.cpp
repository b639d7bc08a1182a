/*
 * Keeps the life count and its text in step: each change ends in CheckHP, which signals game over
 * at 0 or less.
 */
#include "minigames/arcade/falling/PlayerHP.h"

#include "minigames/frame/EndingSignals.h"

namespace zibbo {

COMPONENT(PlayerHP)

void PlayerHP::OnStart() {
    currentHP = maxPlayerHP;
    hpText->SetText(std::to_string(currentHP));
}

void PlayerHP::RemoveHP(int amount) {
    currentHP -= amount;
    camShake->EnableCameraShake();
    CheckHP();
}

void PlayerHP::AddHP(int amount) {
    // Has no upper limit; maxPlayerHP is just the starting value.
    currentHP += amount;
    CheckHP();
}

void PlayerHP::CheckHP() const {
    hpText->SetText(std::to_string(currentHP));
    if (currentHP <= 0) {
        EndingSignals::onGameOver();
    }
}

}  // namespace zibbo
