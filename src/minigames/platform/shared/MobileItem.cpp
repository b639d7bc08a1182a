/*
 * Picks a random start and direction on each enable, then moves in the physics step and turns in
 * the frame update.
 */
#include "minigames/platform/shared/MobileItem.h"

namespace zibbo {

COMPONENT(MobileItem)

void MobileItem::OnEnable() {
    // The present position becomes the new middle each time, so the range follows a node enabled
    // elsewhere.
    const Vec2 middle = node->Position();
    rightPoint = middle + Vec2(xRange, 0);
    leftPoint = middle - Vec2(xRange, 0);
    node->SetPosition(Vec3(Random::Range(leftPoint.x, rightPoint.x), middle.y, 0));
    currentPoint = Random::Chance(0.5F) ? rightPoint : leftPoint;
}

void MobileItem::OnFrame() {
    if (glm::distance(Vec2(node->Position()), currentPoint) < minDist) {
        currentPoint = currentPoint == rightPoint ? leftPoint : rightPoint;
    }
}

void MobileItem::OnPhysicsStep() {
    node->SetPosition(Vec3(MoveTowards(Vec2(node->Position()), currentPoint, speed * Time::Delta()), 0));
}

}  // namespace zibbo
