/*
 * A hit and a game over both lead to End, which disables the movers and starts a fall routine. The
 * routine follows the curve from the height at that moment, lies still for the delay if one is
 * set, and raises `onDelayGameOver` last. Changing to the AD state stops the routine wherever it
 * is.
 */
#include "minigames/arcade/flappy/PlayerEndAnimation.h"

#include "minigames/arcade/flappy/Movement.h"
#include "minigames/frame/EndingSignals.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(PlayerEndAnimation)

void PlayerEndAnimation::OnEnable() {
    EndingSignals::onCollideObstacle.Add(this, &PlayerEndAnimation::OnCollideObstacle);
    EndingSignals::onGameOver.Add(this, &PlayerEndAnimation::End);
    SignalsMinigame::_OnChangeState.Add(this, &PlayerEndAnimation::OnChangeState);
}

void PlayerEndAnimation::OnDisable() {
    EndingSignals::onCollideObstacle.RemoveAll(this);
    EndingSignals::onGameOver.RemoveAll(this);
    SignalsMinigame::_OnChangeState.RemoveAll(this);
}

void PlayerEndAnimation::OnChangeState(MinigameFlowState state) {
    if (state == MinigameFlowState::AD) {
        StopAllRoutines();
    }
}

void PlayerEndAnimation::End() {
    for (const Ref<Component>& mover : movement) {
        mover->SetEnabled(false);
    }
    // End can be called by a hit and again by the game over; a handle that is already set keeps a
    // second fall from starting.
    if (!falling) {
        falling = StartRoutine(DoEnd());
    }
}

Routine PlayerEndAnimation::DoEnd() {
    const Vec3 start = node->Position();
    float progress = 0;
    while (progress < 1) {
        // At the default speed of 0.1 the whole curve takes ten seconds, unless the floor ends it
        // sooner.
        progress += fallingSpeed * Time::Delta();
        float height = start.y + curve.Evaluate(progress);
        // Reaching the floor sets progress to 1, so this pass is the last and leaves the height at
        // exactly `endY`.
        if (height < endY) {
            progress = 1;
            height = endY;
            Movement::SetStaticPlay(deathPose);
        }
        // A flier that starts at or below the floor is left where it is, not lifted up to `endY`.
        if (start.y > endY) {
            node->SetPosition(Vec2(start.x, height));
        }
        co_await NextFrame();
    }
    if (hasDeathDelay) {
        co_await OnDelay();
    }
    EndingSignals::onDelayGameOver();
}

Routine PlayerEndAnimation::OnDelay() {
    float counter = 0;
    while (counter < timerDelay) {
        counter += Time::PHYSICS_STEP;
        co_await NextFrame();
    }
    hasDeathDelay = false;
}

}  // namespace zibbo
