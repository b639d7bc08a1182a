/*
 * Compares the score with pointsRequired each frame, and on reaching it moves one level up and
 * doubles the mark.
 */
#include "minigames/arcade/hill/track/MapSpritesLibrary.h"

namespace zibbo {

COMPONENT(MapSpritesLibrary)

void MapSpritesLibrary::NextLevel() {
    if (static_cast<float>(points->currentScore) >= pointsRequired) {
        // The last level is kept once reached; an empty list gives -1, which the outer max lifts
        // to 0.
        level = std::max(0, std::min(level + 1, static_cast<int>(levelToBuild.size()) - 1));
        pointsRequired *= 2;
    }
}

}  // namespace zibbo
