/*
 * Opens the mixer's device, closes it at shutdown and lists the labels of the sources that are
 * playing. A failed open leaves the flag false, so a later call tries again and Close has nothing
 * to do.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Playback.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

// A larger buffer delays sounds more, a smaller one risks gaps.
constexpr int BUFFER_FRAMES = 1024;
constexpr int SIMULTANEOUS_SOUNDS = 32;

bool isOpen = false;

const FrameHook closeHook{FramePhase::Shutdown, &Audio::Close};

}  // namespace

bool Audio::Open() {
    if (isOpen) {
        return true;
    }
    // No format changes are allowed, so decoded clips are always what Playback expects.
    isOpen = Mix_OpenAudioDevice(Playback::RATE, AUDIO_S16SYS, Playback::CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0;
    if (isOpen) {
        Mix_AllocateChannels(SIMULTANEOUS_SOUNDS);
    } else {
        Log::Info("No sound device: {}", Mix_GetError());
    }
    return isOpen;
}

void Audio::Close() {
    if (!isOpen) {
        return;
    }
    // Sources stop while the device is still open, and over a copy, so the loop holds even if
    // stopping changes the list.
    for (AudioSource* source : std::vector(AudioSource::Started())) {
        source->Stop();
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    isOpen = false;
}

bool Audio::IsOpen() {
    return isOpen;
}

std::vector<std::string> Audio::Playing() {
    std::vector<std::string> labels;
    for (const AudioSource* source : AudioSource::Started()) {
        if (source->IsPlaying()) {
            labels.push_back(source->label);
        }
    }
    return labels;
}

}  // namespace engine
