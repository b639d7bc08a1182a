#include "minigames/arcade/hill/SpookyPointer.h"

namespace zibbo {

COMPONENT(SpookyPointer)

namespace {
constexpr Vec2 POINTS_PER_UNIT{0.4F, 2};
}  // namespace

void SpookyPointer::AddPoints(int points) {
    currentScore += points;
    Show();
}

void SpookyPointer::OnStart() {
    initialPos = node->Position();
    Show();
}

void SpookyPointer::OnFrame() {
    const Vec2 earned = Vec2(node->Position() - initialPos) * POINTS_PER_UNIT;
    const int distanceScore = static_cast<int>(useXaxis ? earned.x : earned.y);
    if (usePosition && (currentScore < distanceScore || additionalScore != 0)) {
        currentScore = distanceScore;
        totalPoints = currentScore + additionalScore;
        Show();
    }
}

}  // namespace zibbo
