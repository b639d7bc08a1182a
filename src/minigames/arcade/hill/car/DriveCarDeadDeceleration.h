#pragma once

#include "core/Game.h"
#include "engine/physics/Rigidbody.h"

namespace zibbo {

/// Brings its node's body to rest, then removes itself.
class DriveCarDeadDeceleration : public Component {
    void OnEnable() override { rigidbody2D = node->Get<Rigidbody>(); }
    void OnPhysicsStep() override;

    Ref<Rigidbody> rigidbody2D;
};

}  // namespace zibbo
