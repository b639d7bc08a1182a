/*
 * Asks for the score on each frame and publishes a raised level as text for the analytics.
 */
#include "minigames/frame/shared/GameDifficulty.h"

#include "minigames/frame/LevelController.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(GameDifficulty)

void GameDifficulty::OnFrame() {
    int score = 0;
    SignalsMinigame::QueryPoins([&](int points) { score = points; });
    // The first test keeps a score that rests on a multiple from raising the level again on the
    // next frame. A step of 0 turns the rise off and must be ruled out before the modulo.
    if (score > lastCheckedScore && pointsToIncreaseDifficulty != 0 && score % pointsToIncreaseDifficulty == 0) {
        lastCheckedScore = score;
        LevelController::DificultyForAnalitycs = std::to_string(++currentLevel);
    }
}

}  // namespace zibbo
