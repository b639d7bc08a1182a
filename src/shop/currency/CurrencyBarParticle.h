#pragma once

#include "core/Game.h"
#include "engine/particles/ParticleSystem.h"
#include "shop/currency/CurrencyBarInput.h"

namespace zibbo {

/// Flies coins or gems to their counter, which counts up as the first of them arrives.
class CurrencyBarParticle : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<ParticleSystem> EmitterOf(CurrencyType type) const;
    void OnThrowParticles(const CurrencyBarInput& gain);
    void OnArrival(CurrencyType type);

    Ref<ParticleSystem> particleMonsterCoin;
    Ref<ParticleSystem> particleScarGem;
    FIELDS(particleMonsterCoin, particleScarGem)

    /// The sizes of the bursts as they were authored.
    std::map<CurrencyType, int> ownCounts;
    /// The gains that no particle has delivered yet.
    std::map<CurrencyType, std::vector<CurrencyBarInput>> inFlight;
};

}  // namespace zibbo
