#pragma once

#include "core/widgets/ParticleItem.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

/// Reports the player's hit on an obstacle, or on the top or bottom of the screen.
class FlappyEndChecker : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool isOutOfLimmit() const;
    void OnChangeState(MinigameFlowState state);

    Ref<ParticleItem> hitParticle;
    FIELDS(hitParticle)

    float bottomScreenPosition = 0;
    float topScreenPosition = 0;
    bool isCollide = false;
};

}  // namespace zibbo
