#pragma once

#include "core/Game.h"

namespace zibbo {

/// A trampoline that throws the first ball to touch it upward.
class PenaltyKick_JumpTrap : public Component {
    void OnTriggerEnter(Collider& other) override;

    float impulseForce = 0;
    FIELDS(impulseForce)

    bool trapActivated = true;
};

}  // namespace zibbo
