#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// Owns the run's score, and shows it.
class UiPoints : public Component {
protected:
    void OnCreate() override;

private:
    void Print(int score);

    Ref<Text> text;
    int currentScore = 0;
    FIELDS(text, currentScore)
};

}  // namespace zibbo
