#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

namespace zibbo {

/// Mutes one audio source while the toggle on its node is on.
class ButtonMuteAudio : public Component {
protected:
    void OnStart() override;

private:
    void SetMuted(bool muted) const;

    Ref<AudioSource> audioSource;
    FIELDS(audioSource)
};

}  // namespace zibbo
