#pragma once

#include "core/Game.h"

namespace zibbo {

class AudioLoaderHandler;

/// The category of a sound; each has its own switch in the options.
enum class AudioType { MUSIC, SFX };

/// Plays and stops sounds by id.
struct SignalsAudio {
    SIGNAL(OnPlay, std::string)
    /// True pauses whatever is playing, false resumes it.
    SIGNAL(OnPause, bool)
    SIGNAL(OnStop, std::string)
    /// Despite their names, both of these carry true when the category is *on*.
    SIGNAL(OnMute, AudioType, bool)
    SIGNAL(QueryMute, AudioType, std::function<void(bool)>)
    SIGNAL(OnRegisterHandler, Ref<AudioLoaderHandler>)
    SIGNAL(OnUnregisterHandler, Ref<AudioLoaderHandler>)
};

}  // namespace zibbo
