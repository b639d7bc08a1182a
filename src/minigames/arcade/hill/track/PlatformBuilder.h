#pragma once

#include "core/Game.h"
#include "engine/terrain/SplineTerrain.h"

namespace zibbo::SpookyHill {

/// Another way to supply fuel: by the clock, it drops a new can ahead of the car.
class PlatformBuilder : public Component {
    void OnFrame() override;

    Ref<SplineTerrain> spriteShapeController;
    Ref<Node> fuel;
    /// Seconds between cans, and their height over the hills.
    float time = 0;
    float distanceY = 0;
    FIELDS(spriteShapeController, fuel, time, distanceY)

    float counter = 0;
};

}  // namespace zibbo::SpookyHill
