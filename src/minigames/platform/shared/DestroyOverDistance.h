#pragma once

#include "core/Game.h"

namespace zibbo {

/// Destroys its node once it is far from a target.
class DestroyOverDistance : public Component {
public:
    void StartCheckingDistance(const Ref<Node>& target) { StartRoutine(CheckDistance(target)); }

private:
    Routine CheckDistance(Ref<Node> target);

    float destroyDistance = 0;
    float rate = 0;  ///< Seconds between checks.
    FIELDS(destroyDistance, rate)
};

}  // namespace zibbo
