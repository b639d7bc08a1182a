#include "core/audio/ScSoundScene.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(ScSoundScene)

Task<> ScSoundScene::Restart(std::vector<Ref<ScSoundScene>> players) {
    // A player starts its tune as it is enabled, and the tune takes a frame to load again.
    for (const bool enable : {false, true}) {
        for (const Ref<ScSoundScene>& player : players) {
            if (player) {
                player->SetEnabled(enable);
            }
        }
        co_await NextFrame();
    }
}

void ScSoundScene::OnEnable() {
    for (const std::string& id : stopList) {
        SignalsAudio::OnStop(id);
    }
    SignalsAudio::OnPlay(soundName);
}

}  // namespace zibbo
