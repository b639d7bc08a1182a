#include "minigames/platform/shared/ParabolicMovement.h"

#include "engine/physics/Physics.h"

namespace zibbo {

COMPONENT(ParabolicMovement)

void ParabolicMovement::OnStart() {
    const Vec3 reach = Normalized(direction) * throwForce;
    startPoint = endPoint = node->Position() + reach;
    controlPoint = node->Position() + reach / 2.0F + Vec3(0, fireAngle, 0);
}

void ParabolicMovement::OnFrame() {
    detectedGround = static_cast<bool>(Physics::OverlapCircle(node->Position(), radius, mask));
    if (detectedGround) {
        return;
    }
    // Past 1 the curve goes on downward, which is what brings it to the ground.
    timer += Time::Delta();
    const Vec3 onCurve =
        glm::mix(glm::mix(startPoint, controlPoint, timer), glm::mix(controlPoint, endPoint, timer), timer);
    node->SetPosition(Lerp(node->Position(), onCurve, moveSpeed * Time::Delta()));
}

}  // namespace zibbo
