#pragma once

#include "minigames/frame/MinigameFlowState.h"
#include "minigames/frame/shared/LoadListener.h"
#include "minigames/platform/jump/Jumper.h"

namespace zibbo {

/// The player of the infinite jump. Platforms tell it when it has landed, and with what force it is to bounce.
class DoodleJump_Displacement : public Jumper, public LoadListener {
public:
    void OnPlatformContact(float pForce);
    void OnSpikePlatformContact(float pForce, const Ref<Node>& spike, const Ref<Node>& platform);
    void OnEnemyPlatformContact(float pForce, const Ref<Node>& enemy, const Ref<Node>& platform);
    void OnTrampolineContact(float pForce, const Ref<Node>& pTransform);
    void OnShieldContact(float pForce, const Ref<Node>& bubble);
    void RocketJump(float upwardsForce, float maxVleocity, float duration, Vec3 platformPosition);

    void OnTriggerEnter(Collider& other) override;

    /// False from a hit on: it then falls through everything.
    bool IsInGame() const { return inGame; }
    bool HasShield() const { return shieldActivate; }

private:
    void OnCreate() override;
    void OnEnable() override { ListenForLoad(); }
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void OnChangeState(MinigameFlowState state);
    void OnADReward() { useOtherOpportunity = true; }
    float InputDirection() const;
    void PlayRising(const std::string& state);
    /// Whether it stands within `zone` widths of the middle of the platform below it.
    bool IsInDeathZone(float zone) const;
    /// True when the shield took the hit.
    bool TakeHit(const Node& hazard, const Node& platform);
    void BurstShield(Vec3 position);
    void SetShield(bool up);
    void KnockOut();

    /// Shares of a platform's width, to each side of its middle.
    float enemyDeathZone = 0.1F;
    float spikesDeathZone = 0;
    float mushroomParticlesYOffset = 0;
    float forceAfterOtherOpportunity = 1600;
    Ref<Node> particleRocket;
    Ref<Node> particleMushroom;
    Ref<Node> bubbleExplosion;
    Ref<Node> particleHit;
    Ref<Node> shield;
    LayerMask groundLM;
    FIELDS_WITH(Jumper, enemyDeathZone, spikesDeathZone, mushroomParticlesYOffset, forceAfterOtherOpportunity,
                particleRocket, particleMushroom, bubbleExplosion, particleHit, shield, groundLM)

    bool useOtherOpportunity = false;
    bool isFalling = false;
    bool shieldActivate = false;
    bool inGame = false;
    Vec3 initialPosition{0};
    std::optional<Vec2> velocityAtPause;
};

}  // namespace zibbo
