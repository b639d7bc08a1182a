/*
 * Alternates random moves with rests on one countdown, secondsLeft. A tickle restarts it with a
 * trick, which is followed by a rest just as a move is.
 */
#include "menus/TitleDancer.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(TitleDancer)
ACTION(TitleDancer, Tickle)

void TitleDancer::Tickle() {
    Perform(Random::Pick(tricks), 1);
    SignalsAudio::OnPlay(Random::Pick(giggles));
}

void TitleDancer::OnFrame() {
    secondsLeft -= Time::Delta();
    if (secondsLeft > 0) return;
    // Without a rest state, one move follows another.
    if (dancing && !rest.empty()) {
        animator->Play(rest);
        secondsLeft = Random::Range(restSeconds.x, restSeconds.y);
        dancing = false;
    } else {
        Perform(Random::Pick(moves), roundsPerMove);
    }
}

void TitleDancer::Perform(const std::string& state, int rounds) {
    animator->Play(state);
    // A move of 1.5 seconds done for 2 rounds lasts 3.
    secondsLeft = animator->Length(state) * static_cast<float>(rounds);
    dancing = true;
}

}  // namespace zibbo
