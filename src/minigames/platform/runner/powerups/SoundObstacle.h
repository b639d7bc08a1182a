#pragma once

#include "core/Game.h"

namespace zibbo {

/// Notes on an obstacle which sounds would suit it. The game does not read them.
class SoundObstacle : public Component {
public:
    std::string collideSound;
    std::string breakSound;
    FIELDS(collideSound, breakSound)
};

}  // namespace zibbo
