/*
 * Hides the rocket and launches the player from this node's position; enabling the platform shows
 * the rocket again.
 */
#include "minigames/platform/jump/platforms/RocketPowerUpPlatform.h"

namespace zibbo {

COMPONENT(RocketPowerUpPlatform)

void RocketPowerUpPlatform::OnPlatformContact(DoodleJump_Displacement& player) {
    ShowRocket(false);
    player.RocketJump(powerupForce, maxVelocity, powerupDuration, node->Position());
}

void RocketPowerUpPlatform::ShowRocket(bool shown) {
    if (powerToDiable) {
        powerToDiable->SetActive(shown);
    }
    // The first child is required, unlike `powerToDiable`.
    node->Child(0)->SetActive(shown);
}

}  // namespace zibbo
