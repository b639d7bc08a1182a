#pragma once

#include "core/Game.h"

namespace zibbo {

/// Destroys its node once it is far from the camera, whether behind it or ahead.
class CheckPointAutoDestroy : public Component {
    void OnFrame() override;

    float distanceThreshold = 20;
    FIELDS(distanceThreshold)
};

}  // namespace zibbo
