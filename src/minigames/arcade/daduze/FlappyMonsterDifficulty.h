#pragma once

#include "core/Game.h"

namespace zibbo {

struct FlappyMonsterDifficultyLevel {
    int ActivateScore = 0;
    float SpawnRate = 0;  ///< Seconds between two pipes.
    /// Where the gaps lie, in fractions of the screen's height from its bottom.
    Vec2 screenYRange{0.25F, 0.75F};
    FIELDS(ActivateScore, SpawnRate, screenYRange)

    float GetPositionY(float minY, float maxY) const {
        return Lerp(minY, maxY, Random::Range(screenYRange.x, screenYRange.y));
    }
};

/// How the pipes come, by score.
class FlappyMonsterDifficulty : public Asset {
public:
    /// The last row that the score has reached. It becomes the difficulty that the run reports.
    const FlappyMonsterDifficultyLevel& GetDifficulty(int score) const;

    std::vector<FlappyMonsterDifficultyLevel> difficultyLevels;
    FlappyMonsterDifficultyLevel defaultDifficultyLevel;
    FIELDS(difficultyLevels, defaultDifficultyLevel)
};

}  // namespace zibbo
