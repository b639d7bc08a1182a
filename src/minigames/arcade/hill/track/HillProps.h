#pragma once

#include "core/Game.h"
#include "engine/particles/FloatRange.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo {

/// Scatters pictures along the hills of its node each time it is enabled. List it after whatever shapes them.
class HillProps : public Component {
    void OnEnable() override;
    void Place(size_t index, Vec2 place);

    std::vector<Shared<Sprite>> sprites;
    /// From one to the next, and below the surface.
    FloatRange spacing{4, 8};
    FloatRange depth;
    /// Degrees.
    FloatRange lean;
    /// Ground that is steeper than this stays bare.
    float maxSlope = 1;
    int sortingOrder = 0;
    FIELDS(sprites, spacing, depth, lean, maxSlope, sortingOrder)

    std::vector<Ref<SpriteRenderer>> props;
};

}  // namespace zibbo
