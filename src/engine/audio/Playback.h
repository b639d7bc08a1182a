#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioClip;

/// One clip sounding on the open device, until it is destroyed. Only AudioSource makes these.
class Playback {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    struct Options {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        float fromSeconds = 0;
    };

    /// A tune is streamed from its file, so it costs neither memory nor a pause to decode; anything else is decoded
    /// once and kept with its clip. Empty when the clip cannot be played.
    static std::unique_ptr<Playback> Start(AudioClip& clip, const Options& options);

    /// Interleaved stereo `samples` as they sound at `options.pitch` from `options.fromSeconds` on. A loop keeps its
    /// whole length, wrapping round to where it began.
    static std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, const Options& options);

    virtual ~Playback() = default;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
