/*
 * Adds `platformPoint` at each call and shows the new total; `realScore` is left to the caller.
 */
#include "minigames/arcade/pushjump/Points.h"

namespace zibbo {

COMPONENT(Points)

void Points::AddPoints() {
    currentScore += platformPoint;
    scoreText->SetText(std::to_string(currentScore));
}

}  // namespace zibbo
