#pragma once

#include "core/Game.h"
#include "engine/physics/Physics.h"

namespace zibbo {

/// Bounces in the way until the ball hits it.
class PenaltyKick_Basketball : public Component {
    void OnCreate() override { _rb2d = node->Get<Rigidbody>(); }
    void OnStart() override { _rb2d->material = bounceMaterial; }
    void OnCollisionEnter(const Collision& collision) override;

    Shared<PhysicsMaterial> noBounceMaterial;
    Shared<PhysicsMaterial> bounceMaterial;
    FIELDS(noBounceMaterial, bounceMaterial)

    Ref<Rigidbody> _rb2d;
};

}  // namespace zibbo
