/*
 * Keeps the goal count and the text that shows it in step.
 */
#include "minigames/arcade/penalty/PenaltyKick_Pointer.h"

namespace zibbo {

COMPONENT(PenaltyKick_Pointer)

void PenaltyKick_Pointer::SetScore(int score) {
    currentScore = score;
    scoreText->SetText(std::to_string(score));
}

}  // namespace zibbo
