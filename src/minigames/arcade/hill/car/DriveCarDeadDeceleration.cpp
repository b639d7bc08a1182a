/*
 * Each physics step keeps nine tenths of the velocity, so 10 is down to about 3.5 after ten steps;
 * below 0.01 it is set to zero, which scaling alone would take far longer to reach.
 */
#include "minigames/arcade/hill/car/DriveCarDeadDeceleration.h"

namespace zibbo {

COMPONENT(DriveCarDeadDeceleration)

void DriveCarDeadDeceleration::OnPhysicsStep() {
    constexpr float AT_REST = 0.01F;
    constexpr float KEPT_EACH_STEP = 0.9F;
    if (glm::length(rigidbody2D->Velocity()) >= AT_REST) {
        rigidbody2D->SetVelocity(rigidbody2D->Velocity() * KEPT_EACH_STEP);
    } else {
        rigidbody2D->SetVelocity(Vec2(0));
        DestroyImmediate(this);
    }
}

}  // namespace zibbo
