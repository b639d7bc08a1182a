/*
 * The first piece to start sets the library's gameStarted and places the car above its second hill
 * point; later pieces find the flag set and leave the car alone.
 */
#include "minigames/arcade/hill/track/GetSpriteShape.h"

#include "minigames/arcade/hill/car/DriveCar.h"
#include "minigames/arcade/hill/track/MapSpritesLibrary.h"

namespace zibbo {

COMPONENT(GetSpriteShape)

void GetSpriteShape::OnStart() {
    const Ref<MapSpritesLibrary> spritesLibrary = Scenes::Find<MapSpritesLibrary>();
    if (!std::exchange(spritesLibrary->gameStarted, true)) {
        // The hills must be drawn by now, as at(1) throws on a shorter list.
        const Vec2 start = Vec2(node->Position()) + node->Get<SplineTerrain>()->points.at(1).position;
        Scenes::Find<DriveCar>()->node->SetPosition(start + Vec2(0, spritesLibrary->yOffset));
    }
}

}  // namespace zibbo
