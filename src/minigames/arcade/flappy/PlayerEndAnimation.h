#pragma once

#include "core/Game.h"
#include "engine/animation/Curve.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

/// Drops a flier to the floor after a hit or a game over, and then raises `onDelayGameOver`.
class PlayerEndAnimation : public Component {
public:
    void End();

    /// Whether it lies there for `timerDelay` first.
    bool hasDeathDelay = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCollideObstacle(const Ref<Node>& /*obstacle*/) { End(); }
    void OnChangeState(MinigameFlowState state);
    Routine DoEnd();
    Routine OnDelay();

    std::vector<Ref<Component>> movement;  ///< Disabled as the fall begins.
    float timerDelay = 0;
    float endY = 0;
    float fallingSpeed = 0.1F;  ///< Passes of the curve a second.
    Curve curve;                ///< Added to the height at which it was hit.
    std::string deathPose;
    FIELDS(movement, hasDeathDelay, timerDelay, endY, fallingSpeed, curve, deathPose)

    RoutineHandle falling;
};

}  // namespace zibbo
