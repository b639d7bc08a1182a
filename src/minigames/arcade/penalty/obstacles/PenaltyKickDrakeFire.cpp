/*
 * Steps through waiting, smoke and fire, each for its own configured time. OnFrame advances the
 * timer of the current state, and the method that enters a state resets that state's timer.
 */
#include "minigames/arcade/penalty/obstacles/PenaltyKickDrakeFire.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(PenaltyKickDrakeFire)

void PenaltyKickDrakeFire::OnEnable() {
    state = State::Waiting;
    Hide(fireGO);
    Hide(fireColliderGO);
    Hide(smokeGO);
}

void PenaltyKickDrakeFire::OnFrame() {
    const auto runsPast = [](float& timer, float seconds) {
        timer += Time::Delta();
        return timer > seconds;
    };
    // The state is tested first, so the timers of the other two states stand still.
    if (state == State::Waiting && runsPast(waitTimer, waitTimerMax)) {
        Smoke();
    } else if (state == State::InitializingFire && runsPast(smokeTimer, smokeTimerMax)) {
        Breathe();
    } else if (state == State::Fire && runsPast(fireTimer, fireTimerMax)) {
        Rest();
    }
}

void PenaltyKickDrakeFire::Smoke() {
    state = State::InitializingFire;
    smokeTimer = 0;
    // Rest only stops the flame's particles and leaves their node on, so it is here that the node
    // goes.
    Hide(fireGO);
    Show(smokeGO);
    smokeParticles->Play();
}

void PenaltyKickDrakeFire::Breathe() {
    state = State::Fire;
    fireTimer = 0;
    Show(fireGO);
    Show(fireColliderGO);
    fireParticles->Play();
    smokeParticles->Stop();
    SignalsAudio::OnPlay("SFX_Action--whoosh");
}

void PenaltyKickDrakeFire::Rest() {
    state = State::Waiting;
    waitTimer = 0;
    Hide(smokeGO);
    fireParticles->Stop();
    smokeParticles->Stop();
}

}  // namespace zibbo
