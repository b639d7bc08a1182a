#pragma once

#include "core/widgets/ParticleItem.h"
#include "engine/render/TrailRenderer.h"
#include "minigames/platform/jump/Jumper.h"

namespace zibbo {

/// The first player of the infinite jump. Nothing hurts it, and a double tap makes it dash.
class Displacement : public Jumper {
public:
    void OnPlatformContact(float pForce);
    void RocketJump(float upwardsForce, float maxVleocity, float duration, Vec3 platformPosition);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    float InputDirection() const;
    void WatchForDoubleTap();
    void StartDash();
    void RunDash();
    void Animate();

    Ref<ParticleItem> particleRocket;
    Ref<ParticleItem> particleDash;
    Ref<TrailRenderer> dashTrail;
    float dashBufferTime = 0;  ///< The longest wait between the two taps.
    float dashDuration = 0;
    float dashForce = 0;
    FIELDS_WITH(Jumper, particleRocket, particleDash, dashTrail, dashBufferTime, dashDuration, dashForce)

    bool canDash = true;
    float sinceTap = 0;
    float dashTimer = 0;
};

}  // namespace zibbo
