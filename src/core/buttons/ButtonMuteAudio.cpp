/*
 * Passes each change of the toggle on to the audio source; without a source it does nothing.
 */
#include "core/buttons/ButtonMuteAudio.h"

#include "engine/ui/Toggle.h"

namespace zibbo {

COMPONENT(ButtonMuteAudio)

void ButtonMuteAudio::OnStart() {
    node->Get<Toggle>()->onValueChanged.Add(this, &ButtonMuteAudio::SetMuted);
}

void ButtonMuteAudio::SetMuted(bool muted) const {
    if (audioSource) {
        audioSource->SetMuted(muted);
    }
}

}  // namespace zibbo
