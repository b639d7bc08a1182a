#include "core/audio/ScSoundScene.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(ScSoundScene)

void ScSoundScene::OnEnable() {
    for (const std::string& id : stopList) {
        SignalsAudio::OnStop(id);
    }
    SignalsAudio::OnPlay(soundName);
}

}  // namespace zibbo
