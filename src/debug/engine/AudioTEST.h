#pragma once

#include "core/signals/SignalsMonsterAudio.h"

namespace zibbo::test {

/// Plays a monster's cues, and leaves for a second scene to hear what is carried over.
class AudioTEST : public Component {
public:
    void LoadMonster(const std::string& number) { monsterNumber = number; }
    void PlayMonster();
    void LoadOtherScene();

    /// Angry or a kick, at random.
    static MonsterAudio MonsterSoundName();

private:
    std::string monsterNumber;
    Ref<Node> audioMonsterLoader;
    FIELDS(monsterNumber, audioMonsterLoader)
};

}  // namespace zibbo::test
