/*
 * Turns each gain into a burst of particles that flies to the matching counter. The gain waits in
 * inFlight until a particle arrives, and is then passed on as a balance update, so the number
 * moves when the coins land. The emitters' nodes are active just while they fly.
 */
#include "shop/currency/CurrencyBarParticle.h"

#include "core/signals/UiSignals.h"
#include "core/signals/UiSignalsCurrencyBar.h"

namespace zibbo {

COMPONENT(CurrencyBarParticle)

void CurrencyBarParticle::OnCreate() {
    UiSignalsCurrencyBar::_OnThrowParticles.Add(this, &CurrencyBarParticle::OnThrowParticles);
    for (const CurrencyType type : {CurrencyType::MONSTER_COIN, CurrencyType::SCARE_GEM}) {
        const Ref<ParticleSystem> emitter = EmitterOf(type);
        // Saved before a throw can overwrite it. The emitter needs at least one burst, or at(0)
        // throws.
        ownCounts[type] = emitter->bursts.at(0).count;
        emitter->onParticleFinished.Add(this, [this, type] { OnArrival(type); });
        emitter->onLastParticleFinished.Add(this, [emitter] {
            emitter->Stop();
            emitter->Clear();
            emitter->node->SetActive(false);
        });
    }
}

void CurrencyBarParticle::OnEnable() {
    particleMonsterCoin->node->SetActive(false);
    particleScarGem->node->SetActive(false);
}

Ref<ParticleSystem> CurrencyBarParticle::EmitterOf(CurrencyType type) const {
    if (type == CurrencyType::MONSTER_COIN) {
        return particleMonsterCoin;
    }
    return type == CurrencyType::SCARE_GEM ? particleScarGem : Ref<ParticleSystem>();
}

void CurrencyBarParticle::OnThrowParticles(const CurrencyBarInput& gain) {
    const Ref<ParticleSystem> emitter = EmitterOf(gain.Type);
    if (!emitter) {
        return;
    }
    // A gain with Particles 1 sends one; 0 or less falls back to the authored count.
    emitter->bursts.at(0).count = gain.Particles > 0 ? gain.Particles : ownCounts.at(gain.Type);
    // Cleared first because the query may go unanswered, which would leave the target of an
    // earlier throw.
    emitter->target = {};
    UiSignals::QueryCurrencyUiTransform(gain.Type, [emitter](const Ref<Node>& counter) { emitter->target = counter; });
    // Queued before the restart, so the first arrival finds it.
    inFlight[gain.Type].push_back(gain);
    emitter->node->SetActive(true);
    emitter->Restart();
}

void CurrencyBarParticle::OnArrival(CurrencyType type) {
    // The exchange empties the list, so the first particle delivers all waiting gains and the
    // later ones of the burst find nothing.
    for (const CurrencyBarInput& gain : std::exchange(inFlight[type], {})) {
        UiSignalsCurrencyBar::OnUpdateBalance({gain});
    }
}

}  // namespace zibbo
