/*
 * Breaks the wood in two steps: the ball's signal sets off the animation and the sound, and the
 * animation then calls DelayToDissapear, which hides the node after `delayTime`.
 */
#include "minigames/arcade/penalty/obstacles/PenaltyKickWoodBreakAnimation.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(PenaltyKickWoodBreakAnimation)
ACTION(PenaltyKickWoodBreakAnimation, DelayToDissapear)

void PenaltyKickWoodBreakAnimation::OnStart() {
    // The signal is static, so no ball has to be found first.
    PenaltyKickBallMovementDrag::OnHitWood.Add(this, &PenaltyKickWoodBreakAnimation::Break);
}

void PenaltyKickWoodBreakAnimation::Break(const Ref<PenaltyKickBallMovementDrag>& /*ball*/) {
    anim->SetTrigger(BREAK_WOOD_ANIM);
    SignalsAudio::OnPlay("SFX_Action--break");
}

void PenaltyKickWoodBreakAnimation::DelayToDissapear() {
    CallAfter(delayTime, [this] { node->SetActive(false); });
}

}  // namespace zibbo
