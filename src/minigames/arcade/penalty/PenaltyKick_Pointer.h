/*
 * Holds the goal count. Changes go through SetScore so that the text follows, while the ball and
 * the level controller read `currentScore` directly.
 */
#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// Counts the goals.
class PenaltyKick_Pointer : public Component {
public:
    void AddPoints() { SetScore(currentScore + 1); }
    void SubtractPoints() { SetScore(currentScore - 1); }
    int points() const { return currentScore; }

    int currentScore = 0;

private:
    void SetScore(int score);

    Ref<Text> scoreText;
    FIELDS(currentScore, scoreText)
};

}  // namespace zibbo
