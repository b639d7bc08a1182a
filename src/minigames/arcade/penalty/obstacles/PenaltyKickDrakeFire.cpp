#include "minigames/arcade/penalty/obstacles/PenaltyKickDrakeFire.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(PenaltyKickDrakeFire)

void PenaltyKickDrakeFire::OnEnable() {
    Enter(State::Waiting);
    Hide(fireGO);
    Hide(fireColliderGO);
    Hide(smokeGO);
}

void PenaltyKickDrakeFire::OnFrame() {
    timer += Time::Delta();
    if (state == State::Waiting && timer > waitTimerMax) {
        Smoke();
    } else if (state == State::InitializingFire && timer > smokeTimerMax) {
        Breathe();
    } else if (state == State::Fire && timer > fireTimerMax) {
        Rest();
    }
}

void PenaltyKickDrakeFire::Enter(State next) {
    state = next;
    timer = 0;
}

void PenaltyKickDrakeFire::Smoke() {
    Enter(State::InitializingFire);
    Hide(fireGO);
    Show(smokeGO);
    smokeParticles->Play();
}

void PenaltyKickDrakeFire::Breathe() {
    Enter(State::Fire);
    Show(fireGO);
    Show(fireColliderGO);
    fireParticles->Play();
    smokeParticles->Stop();
    SignalsAudio::OnPlay("SFX_Action--whoosh");
}

void PenaltyKickDrakeFire::Rest() {
    Enter(State::Waiting);
    Hide(smokeGO);
    fireParticles->Stop();
    smokeParticles->Stop();
}

}  // namespace zibbo
