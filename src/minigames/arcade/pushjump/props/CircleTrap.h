#pragma once

#include "core/Game.h"

namespace zibbo {

/// Swings whatever hangs from it round and round.
class CircleTrap : public Component {
    void OnFrame() override { node->Rotate(trapSpeed * Time::Delta()); }

    float trapSpeed = 0;  ///< Degrees a second.
    FIELDS(trapSpeed)
};

}  // namespace zibbo
