#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// Counts the dishes that were caught and kept whole.
class TileDishes_Pointer : public Component {
public:
    void AddPoints();
    void SubtractPoints();
    /// Plays the burst over the monster.
    void SetParticleUI();
    int points() const { return currentScore; }

    int currentScore = 0;

private:
    Ref<Text> scoreText;
    /// On a canvas; may be empty.
    Ref<Node> pointsParticles;
    FIELDS(currentScore, scoreText, pointsParticles)
};

}  // namespace zibbo
