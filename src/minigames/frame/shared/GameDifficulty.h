#pragma once

#include "core/Game.h"

namespace zibbo {

/// Goes up a level each time the score is seen on a new multiple of a step. A score that jumps over one raises nothing.
class GameDifficulty : public Component {
public:
    int currentLevel = 0;
    bool gamePaused = false;

protected:
    void OnFrame() override;

private:
    int pointsToIncreaseDifficulty = 0;
    int lastCheckedScore = 0;
    FIELDS(currentLevel, pointsToIncreaseDifficulty, lastCheckedScore, gamePaused)
};

}  // namespace zibbo
