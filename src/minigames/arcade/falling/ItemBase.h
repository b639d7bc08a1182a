#pragma once

#include "core/widgets/ParticleItem.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

/// Something that spins as it falls, and hangs still whenever play stops.
class ItemBase : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

    virtual void TaskOnTrigger(bool /*isPlayer*/, Collider& /*other*/) {}
    /// Goes with its effect, and touches nothing more.
    void Vanish(bool isPlayer);

    Ref<ParticleItem> playerEffect;
    Ref<ParticleItem> groundEffect;
    FIELDS(playerEffect, groundEffect)

private:
    void OnChangeState(MinigameFlowState state);

    Ref<Rigidbody> rigidB;
    int direction = 1;
    bool isPause = false;
    bool hasVanished = false;
    Vec2 velocity{0};
};

}  // namespace zibbo
