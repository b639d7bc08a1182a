#pragma once

#include "core/Game.h"

namespace zibbo {

/// Scores the furthest that its node has come from where it started, plus bonuses.
class Pointer : public Component {
public:
    int Points() const { return currentScore; }
    void AddPoints(int points);
    /// A bonus, shown from the next frame on.
    void CheckForAdditionalScore(int points) { additionalScore += points; }

    int currentScore = 0;
    int additionalScore = 0;
    int totalPoints = 0;

protected:
    void OnStart() override;
    void OnFrame() override;
    /// Tells the HUD.
    virtual void Show();
    int DistanceScore() const;

    bool useXaxis = false;
    /// When off, only `AddPoints` scores.
    bool usePosition = true;
    FIELDS(currentScore, additionalScore, totalPoints, useXaxis, usePosition)

private:
    Vec3 initialPos{0};
};

}  // namespace zibbo
