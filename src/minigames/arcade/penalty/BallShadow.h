#pragma once

#include "core/Game.h"

namespace zibbo {

/// Lies flat on the grass under its parent, however that flies and spins, and so shows and hides with it.
class BallShadow : public Component {
    void OnLateFrame() override;

    float groundHeight = 0;
    /// How high the parent is when the shadow has half its size.
    float halfSizeHeight = 1;
    FIELDS(groundHeight, halfSizeHeight)
};

}  // namespace zibbo
