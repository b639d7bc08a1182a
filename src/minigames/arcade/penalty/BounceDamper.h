#pragma once

#include "core/Game.h"
#include "engine/physics/Physics.h"

namespace zibbo {

/// Takes the bounce out of a ball that dribbles on the spot, and gives it back when the ball leaves the ground.
class BounceDamper : public Component {
public:
    void ChangeBounceMaterial() { body->material = bounceMat; }
    void ChangeNoBounceMaterial() { body->material = noBounceMat; }

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual bool IsInPlay() const = 0;
    void OnCreate() override;
    /// Past the left or the right edge of the view.
    bool IsOutOfBounds() const;

    Shared<PhysicsMaterial> bounceMat;
    Shared<PhysicsMaterial> noBounceMat;
    /// In physics steps on the ground.
    int maxBounces = 30;
    FIELDS(bounceMat, noBounceMat, maxBounces)

    Ref<Rigidbody> body;

private:
    int currentBounces = 0;
};

}  // namespace zibbo
