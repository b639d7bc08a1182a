/*
 * Describes a sound together with the source that plays it. The source must be set before either
 * time method is called, as both use it unchecked.
 */
#pragma once

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

namespace zibbo {

/// A sound as it was described before SOAudioClipConfig.
struct ScSonido {
    enum class Type { MUSIC, SFX };

    std::string name;
    Type type = Type::SFX;
    Shared<AudioClip> clip;
    // Volume and pitch start at 0 here.
    float volumen = 0;
    float pitch = 0;
    bool loop = false;
    Ref<AudioSource> source;
    FIELDS(name, type, clip, volumen, pitch, loop, source)

    float time() const { return source->GetTime(); }
    void SetTime(float seconds) const { source->SetTime(seconds); }
};

}  // namespace zibbo
