/*
 * Counts up to time, then looks for hill points within 4 units of the car and puts a copy of fuel
 * above the point POINTS_AHEAD further on. Only a placed can restarts the clock, so with no point
 * near, the search is repeated next frame.
 */
#include "minigames/arcade/hill/track/PlatformBuilder.h"

#include "core/D.h"
#include "minigames/arcade/hill/car/DriveCar.h"
#include "minigames/arcade/hill/track/CollectFuel.h"

namespace zibbo::SpookyHill {

COMPONENT_AS(PlatformBuilder, "SpookyHill.PlatformBuilder")

void PlatformBuilder::OnFrame() {
    constexpr float REACH = 4;
    counter += Time::Delta();
    if (counter < time) {
        return;
    }
    const Vec2 origin = spriteShapeController->node->Position();
    const Vec2 car = Scenes::Find<DriveCar>()->node->Position();
    const std::vector<SplinePoint>& points = spriteShapeController->points;
    // Written as a sum because size() is unsigned, and taking 6 from a shorter list would wrap
    // round.
    for (size_t i = 0; i + CollectFuel::POINTS_AHEAD < points.size(); ++i) {
        if (glm::distance(origin + points[i].position, car) < REACH) {
            D::Print("ea");
            Instantiate(fuel, Vec3(origin + points[i + CollectFuel::POINTS_AHEAD].position + Vec2(0, distanceY), 0));
            counter = 0;
        }
    }
}

}  // namespace zibbo::SpookyHill
