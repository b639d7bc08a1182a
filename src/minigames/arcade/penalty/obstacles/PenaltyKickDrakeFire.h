#pragma once

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"

namespace zibbo {

/// A dragon that rests, smokes as a warning, and breathes fire, in turn. It never hides `fireColliderGO` again: the
/// flame's animation has to put out whatever burns below that node.
class PenaltyKickDrakeFire : public Component {
public:
    enum class State { InitializingFire, Fire, Waiting };

    static void Show(const Ref<Node>& object) { object->SetActive(true); }
    static void Hide(const Ref<Node>& object) { object->SetActive(false); }

    State state = State::Waiting;

private:
    void OnEnable() override;
    void OnFrame() override;

    void Smoke();
    void Breathe();
    void Rest();

    float smokeTimerMax = 15;
    float waitTimerMax = 15;
    float fireTimerMax = 15;
    Ref<Node> smokeGO;
    Ref<Node> fireGO;
    Ref<Node> fireColliderGO;
    Ref<ParticleSystem> fireParticles;
    Ref<ParticleSystem> smokeParticles;
    FIELDS(smokeTimerMax, waitTimerMax, fireTimerMax, smokeGO, fireGO, fireColliderGO, fireParticles, smokeParticles)

    float waitTimer = 0;
    float smokeTimer = 0;
    float fireTimer = 0;
};

}  // namespace zibbo
