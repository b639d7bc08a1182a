#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// The push jump's score.
class Points : public Component {
public:
    /// For a new platform, and again for landing on its middle.
    void AddPoints();
    int points() const { return currentScore; }

    int currentScore = 0;
    /// The platforms reached.
    int realScore = 0;

private:
    Ref<Text> scoreText;
    int platformPoint = 0;
    FIELDS(currentScore, realScore, scoreText, platformPoint)
};

}  // namespace zibbo
