#pragma once

#include "minigames/arcade/penalty/PenaltyKick_Pointer.h"
#include "minigames/frame/shared/MonsterModelHolder.h"
#include "minigames/platform/shared/sprint/MonsterParticleController.h"

namespace zibbo {

/// The monster that takes the kicks. The ball tells it what to play.
class PenaltyKick_PlayerController : public MonsterModelHolder {
public:
    /// Empty for a model that carries no effects.
    Ref<MonsterParticleController> MonsterParticle() const { return MonsterParticleController::Of(*GetModel()); }

    Ref<PenaltyKick_Pointer> points;

private:
    void OnCreate() override { points = node->Get<PenaltyKick_Pointer>(); }
    void OnStart() override { ResetPlay(); }
};

}  // namespace zibbo
