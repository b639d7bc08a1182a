#pragma once

#include "core/Game.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

/// Moves a pipe to the left during play, and hands it back to the course above it once it is well out of sight.
class Obstacles : public Component {
protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnChangeState(MinigameFlowState state) { canMove = state == MinigameFlowState::PLAING; }
    void OnCollisionObstacle() { canMove = false; }

    float speed = 5;
    /// Stays as authored in a scene that has no flow to ask.
    bool canMove = false;
    FIELDS(speed, canMove)

    float leftEdge = 0;
};

/// The rocket flight's name for the same mover.
class FlappyMonsterObstacles : public Obstacles {};

}  // namespace zibbo
