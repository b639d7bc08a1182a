/*
 * Carries a pooled pipe from the course's position to the left and returns it through the
 * PipeCourse among its parents. Signals connect in OnEnable and disconnect in OnDisable, as the
 * pool switches the node on and off.
 */
#include "minigames/arcade/daduze/Obstacles.h"

#include "engine/render/Camera.h"
#include "minigames/arcade/daduze/PipeCourse.h"
#include "minigames/arcade/daduze/SignalsFlappyMonster.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(Obstacles)
COMPONENT(FlappyMonsterObstacles)

void Obstacles::OnEnable() {
    // A pipe taken out during play has missed the change to PLAING, so it asks for the state.
    SignalsMinigame::QueryState([this](MinigameFlowState state) { OnChangeState(state); });
    SignalsMinigame::_OnChangeState.Add(this, &Obstacles::OnChangeState);
    SignalsFlappyMonster::_OnCollisionObstacle.Add(this, &Obstacles::OnCollisionObstacle);
}

void Obstacles::OnStart() {
    // Twice the left edge: a view starting at -9 gives -18. This relies on a view whose left edge
    // is below zero.
    leftEdge = 2 * Camera::Main()->VisibleArea().Min().x;
}

void Obstacles::OnFrame() {
    if (!canMove) {
        return;
    }
    node->Move(Vec2(-speed * Time::Delta(), 0));
    if (node->Position().x < leftEdge) {
        node->GetInParents<PipeCourse>()->ObstaclreReturnToool(node);
    }
}

void Obstacles::OnDisable() {
    SignalsMinigame::_OnChangeState.RemoveAll(this);
    SignalsFlappyMonster::_OnCollisionObstacle.RemoveAll(this);
}

}  // namespace zibbo
