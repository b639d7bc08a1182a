/*
 * Bounces the player once, then lets its parts drop with a random spin. Enabling records where the
 * parts are, and disabling puts them back there.
 */
#include "minigames/platform/jump/platforms/BreakablePlatform.h"

namespace zibbo {

COMPONENT(BreakablePlatform)

namespace {
constexpr int MAX_TORQUE = 180;
}

void BreakablePlatform::OnPlatformContact(DoodleJump_Displacement& player) {
    // Off until `OnDisable`, so that the falling pieces give no second bounce.
    node->Get<Collider>()->SetEnabled(false);
    player.OnPlatformContact(force);
    for (const Ref<Rigidbody>& part : parts) {
        part->SetType(BodyType::Dynamic);
        part->AddTorque(static_cast<float>(Random::Range(-MAX_TORQUE, MAX_TORQUE)));
    }
}

void BreakablePlatform::OnEnable() {
    // Taken afresh at every enabling, so that an index here matches the same index in `parts`.
    partsOriginalPosition.clear();
    for (const Ref<Rigidbody>& part : parts) {
        partsOriginalPosition.push_back(part->node->LocalPosition());
    }
}

void BreakablePlatform::OnDisable() {
    node->Get<Collider>()->SetEnabled(true);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        parts[index]->SetType(BodyType::Kinematic);
        parts[index]->node->SetLocalEulerAngles(Vec3(0));
        parts[index]->node->SetLocalPosition(partsOriginalPosition[index]);
    }
}

}  // namespace zibbo
