/*
 * Sends a random cue as a signal once a monster number is set, and can load a second scene.
 */
#include "debug/engine/AudioTEST.h"

#include "core/D.h"
#include "core/SceneManager.h"

namespace zibbo::test {

COMPONENT(AudioTEST)
ACTION(AudioTEST, LoadMonster)
ACTION(AudioTEST, PlayMonster)
ACTION(AudioTEST, LoadOtherScene)

void AudioTEST::PlayMonster() {
    if (monsterNumber.empty()) {
        D::Print("Seleciona el monstruo ");
    } else {
        // The number only decides whether a cue is sent; it does not travel with the signal.
        SignalsMonsterAudio::OnPlay(MonsterSoundName());
    }
}

void AudioTEST::LoadOtherScene() {
    SceneManager::Load("SceneAssetAudioTEST_2");
}

MonsterAudio AudioTEST::MonsterSoundName() {
    return Random::Chance(0.5F) ? MonsterAudio::angry : MonsterAudio::kick_01;
}

}  // namespace zibbo::test
