#pragma once

#include "core/widgets/ParticleItem.h"
#include "minigames/platform/runner/PlayerMovement.h"

namespace zibbo {

/// Runs the runner's power-ups, one at a time, and decides what an obstacle does to it. Put it after PlayerMovement.
class PlayerPowerups : public Component {
public:
    void ActivateSpeedPowerup(float multiplier, float duration, Vec3 position);
    void ActivateInvulnerablePowerup(float duration);
    void ActivateSizePowerup(float sizeMultiplier, float duration);
    void ResetAllPowerups();
    void OnCollideObstacle(const Ref<Node>& obstacle);

    bool Invulnerable = false;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine EndAfter(float duration);
    void Restore();

    Ref<Node> trail;
    Ref<ParticleItem> particleColideObstacle;
    Ref<ParticleItem> particleBattery;
    FIELDS(trail, particleColideObstacle, particleBattery)

    Ref<PlayerMovement> pM;
    float originalSpeed = 0;
    Vec3 originalSize{1};
    Layer originalLayer = Layer::Default;
};

}  // namespace zibbo
