/*
 * Draws the piece's hills from the shared level, reports when it enters or leaves the view, and
 * puts out fuel as the car advances. OnCreate must run before BuildMap, which needs the library
 * and the terrain it looks up. The pieces share one fuelDistance in the library, so a can put out
 * by one of them moves the mark for all.
 */
#include "minigames/arcade/hill/track/PlatformController.h"

#include "minigames/arcade/hill/car/DriveCar.h"
#include "minigames/arcade/hill/track/CollectFuel.h"
#include "minigames/arcade/hill/track/GeneratePlatform.h"

namespace zibbo::SpookyHill {

COMPONENT_AS(PlatformController, "SpookyHill.PlatformController")

namespace {
/// A can is put out as the car comes this near to a hill point.
constexpr float REACH = 2;
constexpr Vec2 CAN_OFFSET{0, 2};
}  // namespace

void PlatformController::OnCreate() {
    spritesLibrary = Scenes::Find<MapSpritesLibrary>();
    spriteShapeController = node->Get<SplineTerrain>();
    driver = Scenes::Find<DriveCar>()->node;
    levelLength = mapSO->levelLength;
    _bounds = spriteShapeController->Bounds();
    for (const Ref<Renderer>& renderer : node->GetAllInChildren<Renderer>()) {
        _bounds = _bounds.Union(renderer->Bounds());
    }
}

void PlatformController::BuildMap() {
    // Asked for on every enable, so a piece that is used again gets the hills of the level reached
    // by then.
    mapSO = spritesLibrary->GetLevelObject();
    spriteShapeController->points = mapSO->DrawHills();
}

Vec2 PlatformController::HillPoint(int index) const {
    return Vec2(node->Position()) + spriteShapeController->points.at(index).position;
}

bool PlatformController::IsInCamera() const {
    // Without camera bounds the piece counts as out of view.
    return _cameraBounds && _cameraBounds->Touches(_bounds);
}

void PlatformController::OnFrame() {
    // Stores the new state and keeps the old one, so each signal goes out on a change and not on
    // every frame in view.
    const bool lastInCamera = std::exchange(inCamera, IsInCamera());
    FuelGenerator();
    if (inCamera && !lastInCamera) {
        OnPlatformEnter(this);
    } else if (lastInCamera && !inCamera && destroyByCameraLimits) {
        OnPlatformExit(this);
    }
}

void PlatformController::FuelGenerator() {
    const float carX = driver->Position().x;
    // Only a new furthest x goes on from here; a car that stands still or rolls back puts out
    // nothing.
    if (carX <= finalPosX) {
        return;
    }
    finalPosX = carX;
    if (carX < spritesLibrary->fuelDistance) {
        return;
    }
    for (int i = 0; i + CollectFuel::POINTS_AHEAD < mapSO->levelLength; ++i) {
        // With the piece at 0 and points 2 apart, a car at x 20 matches point 10, and the can goes
        // above point 16, at x 32.
        if (std::abs(HillPoint(i).x - carX) < REACH) {
            PlaceCan(HillPoint(i + CollectFuel::POINTS_AHEAD) + CAN_OFFSET);
            spritesLibrary->fuelDistance += spritesLibrary->fuelAddDistance;
        }
    }
}

void PlatformController::PlaceCan(Vec2 place) {
    const Ref<GeneratePlatform> supply = Scenes::Find<GeneratePlatform>();
    // The same can is moved each time, and nothing happens until the loader has delivered it.
    if (supply && !supply->energyList.empty() && supply->energyList.front()->Get<CollectFuel>()) {
        supply->energyList.front()->SetPosition(Vec3(place, 0));
        supply->energyList.front()->SetActive(true);
    }
}

}  // namespace zibbo::SpookyHill
