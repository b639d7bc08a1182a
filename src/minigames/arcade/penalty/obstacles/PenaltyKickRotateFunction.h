#pragma once

#include "core/Game.h"

namespace zibbo {

/// Turns an obstacle round and round.
class PenaltyKickRotateFunction : public Component {
    void OnFrame() override { node->Rotate(rotationSpeed * Time::Delta()); }

    float rotationSpeed = 50;  ///< Degrees a second.
    FIELDS(rotationSpeed)
};

}  // namespace zibbo
