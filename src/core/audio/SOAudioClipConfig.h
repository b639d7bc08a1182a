#pragma once

#include "core/signals/SignalsAudio.h"
#include "engine/audio/AudioSource.h"

namespace zibbo {

/// One sound: a clip, and how to play it.
class SOAudioClipConfig : public Asset {
public:
    /// Set by the loader that holds it.
    std::string Name;
    AudioType Type = AudioType::MUSIC;
    Ref<AudioSource> Source;

    const Shared<AudioClip>& Clip() const { return clip; }
    float Volumen() const { return volumen; }
    float Pitch() const { return pitch; }
    bool Loop() const { return loop; }

    /// Seconds into the clip.
    float Time() const { return Source->GetTime(); }
    void SetTime(float seconds) const { Source->SetTime(seconds); }

private:
    Shared<AudioClip> clip;
    float volumen = 0.8F;
    float pitch = 1;
    bool loop = false;
    FIELDS(clip, volumen, pitch, loop)
};

}  // namespace zibbo
