#pragma once

#include "core/Game.h"

namespace zibbo {

/// Puts the car on its piece of the track, if that is the first piece to start.
class GetSpriteShape : public Component {
    void OnStart() override;
};

}  // namespace zibbo
