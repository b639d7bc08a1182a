/*
 * Hands Wobble the time plus the letter's index, so that neighbours are one second apart.
 */
#include "minigames/arcade/hill/MovingLetters.h"

namespace zibbo {

COMPONENT(MovingLetters)

void MovingLetters::OnEnable() {
    text->letterOffset = [this](int letter) { return Wobble(static_cast<float>(Time::Now() + letter)); };
}

}  // namespace zibbo
