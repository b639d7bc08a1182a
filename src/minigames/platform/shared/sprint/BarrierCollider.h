#pragma once

#include "core/Game.h"

namespace zibbo {

/// Reports the obstacles that meet an invulnerable runner's barrier, with a burst where they stood.
class BarrierCollider : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zibbo
