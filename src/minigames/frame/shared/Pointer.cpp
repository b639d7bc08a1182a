/*
 * Turns the distance from the starting place into points, adds the bonuses and sends the total to
 * the HUD. The frame step notices a changed sum and leaves the update to AddPoints.
 */
#include "minigames/frame/shared/Pointer.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(Pointer)

namespace {
constexpr double POINTS_PER_UNIT_ALONG = 0.4;
constexpr float POINTS_PER_UNIT_UP = 2;
}  // namespace

void Pointer::OnStart() {
    initialPos = node->Position();
    AddPoints(0);
}

void Pointer::OnFrame() {
    if (usePosition) {
        // The furthest point counts, so a fall takes nothing away.
        currentScore = std::max(currentScore, DistanceScore());
    }
    // A bonus changes additionalScore alone, so this comparison is what brings it to the HUD.
    // Adding 0 points just refreshes the total.
    if (totalPoints != currentScore + additionalScore) {
        AddPoints(0);
    }
}

int Pointer::DistanceScore() const {
    const Vec3 distance = node->Position() - initialPos;
    // The cast drops the fraction: 9 units along give 3.6 and score 3, while 3.4 units up give 6.8
    // and score 6.
    return static_cast<int>(useXaxis ? distance.x * POINTS_PER_UNIT_ALONG : distance.y * POINTS_PER_UNIT_UP);
}

void Pointer::AddPoints(int points) {
    currentScore += points;
    totalPoints = currentScore + additionalScore;
    Show();
}

void Pointer::Show() {
    SignalsMinigame::OnPrintPoins(totalPoints);
}

}  // namespace zibbo
