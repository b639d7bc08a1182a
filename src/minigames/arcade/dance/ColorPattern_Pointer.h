#pragma once

#include "core/Game.h"

namespace zibbo {

/// What a repeated sequence is worth.
class ColorPattern_Pointer : public Component {
public:
    int ComboMultiplier() const { return comboMultiplier; }
    /// Ignores a value outside 1 to `maxCombo`.
    void SetComboMultiplier(int value);
    void AddPoints() const;

private:
    int addScore = 1;
    int maxCombo = 4;
    int comboMultiplier = 1;
    FIELDS(addScore, maxCombo, comboMultiplier)
};

}  // namespace zibbo
