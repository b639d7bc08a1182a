/*
 * Takes the score afresh from the player's distance, rounded to the nearest metre, so repeated
 * calls never add up.
 */
#include "minigames/platform/remake/InfiniteRunnerRemakePointer.h"

#include "minigames/platform/remake/InfiniteRunnerRemakePlayerController.h"

namespace zibbo {

COMPONENT(InfiniteRunnerRemakePointer)

void InfiniteRunnerRemakePointer::AddPoints() {
    currentScore = static_cast<int>(std::lround(player->Metres()));
    Show();
}

}  // namespace zibbo
