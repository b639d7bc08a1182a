#pragma once

#include "core/Game.h"

namespace zibbo {

/// How long the power-up item on its node lasts. A spawner may write it before the item starts.
class PowerupRefs : public Component {
public:
    float duration = 0;
    std::string collectSound;  ///< For the designer; the game does not read it.
    FIELDS(duration, collectSound)
};

}  // namespace zibbo
