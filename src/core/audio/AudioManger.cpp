/*
 * Subscribes one empty handler to the play, stop, mute, register and unregister signals, after the
 * base class has settled which instance stays. Hearing them changes nothing here.
 */
#include "core/audio/AudioManger.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(AudioManger)

void AudioManger::OnCreate() {
    SingletonPersistent::OnCreate();
    SignalsAudio::_OnPlay.Add(this, &AudioManger::Ignore);
    SignalsAudio::_OnStop.Add(this, &AudioManger::Ignore);
    SignalsAudio::_OnMute.Add(this, &AudioManger::Ignore);
    SignalsAudio::_OnRegisterHandler.Add(this, &AudioManger::Ignore);
    SignalsAudio::_OnUnregisterHandler.Add(this, &AudioManger::Ignore);
}

}  // namespace zibbo
