#include "core/widgets/ParticleItem.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(ParticleItem)

void ParticleItem::OnStart() {
    if (useThis) {
        Show(node);
    }
    // A copy soon goes, so it must not take the place of the effect that it was made from.
    if (isIbulnerability && !isCopy) {
        particleItemIbulnerability = this;
    }
}

Ref<Node> ParticleItem::UseParticle(Vec3 position, const Ref<Node>& parent) const {
    const Ref<Node> copy = Instantiate(node, position, parent);
    copy->Get<ParticleItem>()->isCopy = true;
    copy->SetEulerAngles(Vec3(0));
    Show(copy);
    return copy;
}

void ParticleItem::Show(const Ref<Node>& effect) const {
    effect->SetActive(true);
    if (!sounds.empty()) {
        SignalsAudio::OnPlay(Random::Pick(sounds));
    }
    if (!monsterSounds.empty()) {
        SignalsMonsterAudio::OnPlay(Random::Pick(monsterSounds));
    }
    Destroy(effect, destroyTime);
}

}  // namespace zibbo
