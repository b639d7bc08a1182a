#pragma once

#include "core/signals/SignalsMonsterAudio.h"

namespace zibbo {

/// A short effect with a sound and a voice cue, each picked at random.
class ParticleItem : public Component {
public:
    /// The effect of an obstacle that meets an invulnerable player.
    static inline Ref<ParticleItem> particleItemIbulnerability;

    /// Shows a copy at a place in the world for `destroyTime` seconds.
    Ref<Node> UseParticle(Vec3 position, const Ref<Node>& parent = {}) const;

protected:
    void OnStart() override;

private:
    void Show(const Ref<Node>& effect) const;

    bool useThis = false;  ///< Plays itself as it starts, and then goes.
    bool isIbulnerability = false;
    Ref<Node> particle;
    float destroyTime = 0;
    std::vector<std::string> sounds;
    std::vector<MonsterAudio> monsterSounds;
    FIELDS(useThis, isIbulnerability, particle, destroyTime, sounds, monsterSounds)

    bool isCopy = false;
};

}  // namespace zibbo
