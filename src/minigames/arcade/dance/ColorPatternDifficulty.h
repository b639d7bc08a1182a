#pragma once

#include "core/Game.h"

namespace zibbo {

/// One row of the dance's difficulty.
class ColorPatternDifficulty : public Asset {
public:
    float onSprite = 0;       ///< Seconds that a button is lit while the sequence is shown, and between two buttons.
    float waitSprite = 0;     ///< For the designer; the game pauses for `onSprite`.
    float timer = 0;          ///< Seconds to repeat the sequence in.
    int numberOfButtons = 0;  ///< The sequence's length.
    FIELDS(onSprite, waitSprite, timer, numberOfButtons)
};

class ColorPatternDifficultyArray : public Asset {
public:
    std::vector<Shared<ColorPatternDifficulty>> colorPatternDifficulties;
    FIELDS(colorPatternDifficulties)
};

}  // namespace zibbo
