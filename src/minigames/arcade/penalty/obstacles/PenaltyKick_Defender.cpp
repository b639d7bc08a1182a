/*
 * Rolls the dice at each shot that the ball signals, for as long as the keeper is enabled.
 */
#include "minigames/arcade/penalty/obstacles/PenaltyKick_Defender.h"

#include "core/D.h"

namespace zibbo {

COMPONENT(PenaltyKick_Defender)

void PenaltyKick_Defender::OnCreate() {
    _ball = Scenes::Find<PenaltyKickBallMovementDrag>();
    anim = node->Get<Animator>();
}

void PenaltyKick_Defender::OnDisable() {
    // The ball may be gone before the keeper.
    if (_ball) {
        _ball->OnPushBadBall.Remove(this, &PenaltyKick_Defender::Play);
    }
}

void PenaltyKick_Defender::Play() {
    // Draws 0 to 99, so 30 means 30 draws in 100.
    if (Random::Range(0, 100) < jumpProbability) {
        D::Print("S");
        anim->Play("Jump");
    }
}

}  // namespace zibbo
