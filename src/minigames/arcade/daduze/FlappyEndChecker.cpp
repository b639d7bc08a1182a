/*
 * Turns contact with an obstacle, or a frame spent at the top or bottom of the view, into a single
 * OnCollisionObstacle signal. Both paths share isCollide, which blocks further reports until the
 * state becomes PLAING again.
 */
#include "minigames/arcade/daduze/FlappyEndChecker.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/arcade/daduze/SignalsFlappyMonster.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(FlappyEndChecker)

void FlappyEndChecker::OnCreate() {
    // The limits are read once, so a camera that moves or resizes later is not followed.
    const Rect view = Camera::Main()->VisibleArea();
    bottomScreenPosition = view.Min().y;
    topScreenPosition = view.Max().y;
    SignalsMinigame::_OnChangeState.Add(this, &FlappyEndChecker::OnChangeState);
}

void FlappyEndChecker::OnFrame() {
    if (!isCollide && isOutOfLimmit()) {
        isCollide = true;
        SignalsFlappyMonster::OnCollisionObstacle();
    }
}

void FlappyEndChecker::OnTriggerEnter(Collider& other) {
    if (!isCollide && other.HasTag("Obstacle")) {
        isCollide = true;
        hitParticle->UseParticle(node->Position(), node);
        SignalsFlappyMonster::OnCollisionObstacle();
    }
}

bool FlappyEndChecker::isOutOfLimmit() const {
    const float height = node->Position().y;
    return height <= bottomScreenPosition || height >= topScreenPosition;
}

void FlappyEndChecker::OnChangeState(MinigameFlowState state) {
    // Every entry into PLAING re-arms the check, so one crash can be reported twice;
    // FlappyMonsterPlayer ignores the repeat through its fall flag.
    if (state == MinigameFlowState::PLAING) {
        isCollide = false;
    }
}

}  // namespace zibbo
