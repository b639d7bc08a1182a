/*
 * Maps a score to a difficulty row and, as a side effect, stores the row's index, or "D" for the
 * default, in DificultyForAnalitycs.
 */
#include "minigames/arcade/daduze/FlappyMonsterDifficulty.h"

#include "minigames/frame/LevelController.h"

namespace zibbo {

ASSET(FlappyMonsterDifficulty)

const FlappyMonsterDifficultyLevel& FlappyMonsterDifficulty::GetDifficulty(int score) const {
    // The backward scan needs rows in rising ActivateScore: with 0, 10 and 20, a score of 15 gives
    // row 1.
    for (std::size_t row = difficultyLevels.size(); row-- > 0;) {
        if (difficultyLevels[row].ActivateScore <= score) {
            LevelController::DificultyForAnalitycs = std::to_string(row);
            return difficultyLevels[row];
        }
    }
    LevelController::DificultyForAnalitycs = "D";
    return defaultDifficultyLevel;
}

}  // namespace zibbo
