#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// Scores the distance that its node has come, plus bonuses. Once there is a bonus, going back costs points.
class SpookyPointer : public Component {
public:
    int Points() const { return currentScore; }
    void AddPoints(int points);
    void CheckForAdditionalScore(int points) { additionalScore += points; }

    int currentScore = 0;
    int additionalScore = 0;
    int totalPoints = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void Show() { scoreText->SetText(std::to_string(currentScore + additionalScore)); }

    Ref<Text> scoreText;
    /// By height, when off.
    bool useXaxis = false;
    bool usePosition = true;
    FIELDS(currentScore, additionalScore, totalPoints, scoreText, useXaxis, usePosition)

    Vec3 initialPos{0};
};

}  // namespace zibbo
