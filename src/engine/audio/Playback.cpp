/*
 * Turns a clip and its options into sound on the mixer, in one of two ways. Start prefers the
 * single music stream for a long clip at normal pitch; otherwise it decodes the clip, lets
 * Resample build in the pitch and starting point, and plays the result on a channel. Volume and
 * pausing go through the Playback interface, and destroying the object ends the sound and frees
 * what the mixer held.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr float SHORTEST_STREAM_SECONDS = 8;
constexpr int FOR_EVER = -1;
constexpr int ANY_CHANNEL = -1;

using ChunkHandle = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

int MixerVolume(float volume) {
    // The mixer counts from 0 to 128, so 0.5 becomes 64, and anything above 1 stays at 128.
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

/// Plays straight from the file. The mixer has one such stream.
class StreamedPlayback final : public Playback {
public:
    // True for as long as a StreamedPlayback exists. Start reads it to keep a second one from
    // taking over the mixer's only stream.
    static inline bool isTaken = false;

    StreamedPlayback(Mix_Music* opened, const Options& options) : music(opened) {
        isTaken = true;
        SetVolume(options.volume);
        // The number counts plays here, while Mix_PlayChannel counts repeats: playing once is 1
        // here and 0 there.
        Mix_FadeInMusicPos(music, options.loop ? FOR_EVER : 1, 0, options.fromSeconds);
    }
    StreamedPlayback(const StreamedPlayback&) = delete;
    StreamedPlayback& operator=(const StreamedPlayback&) = delete;
    ~StreamedPlayback() override {
        Mix_FreeMusic(music);
        isTaken = false;
    }

    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    Mix_Music* music;
};

/// Plays samples from memory on any free channel.
class SampledPlayback final : public Playback {
public:
    SampledPlayback(std::vector<std::int16_t> prepared, const Options& options)
        : samples(std::move(prepared)),
          chunk(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                  static_cast<Uint32>(std::span(samples).size_bytes())),
                &Mix_FreeChunk) {
        SetVolume(options.volume);
        // With no free channel this gives -1, and SetPaused then does nothing. The starting time
        // is not passed on, because Resample has already applied it.
        channel = Mix_PlayChannel(ANY_CHANNEL, chunk.get(), options.loop ? FOR_EVER : 0);
    }

    // Sets the chunk's volume and not the channel's: the chunk belongs to this playback alone, so
    // a sound that has since taken the channel is not touched.
    void SetVolume(float volume) override { Mix_VolumeChunk(chunk.get(), MixerVolume(volume)); }
    void SetPaused(bool paused) override {
        // Once the sound has ended, its channel may be playing another.
        if (channel >= 0 && Mix_GetChunk(channel) == chunk.get()) {
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

private:
    std::vector<std::int16_t> samples;
    ChunkHandle chunk;  // Freeing it halts the channel, so it must go before the samples do.
    int channel = -1;
};

std::vector<std::int16_t> Decode(const std::filesystem::path& file) {
    // The mixer converts the file to the format of the open device, so reading it as 16-bit
    // samples relies on the device having been opened that way.
    const ChunkHandle chunk(Mix_LoadWAV(file.c_str()), &Mix_FreeChunk);
    if (!chunk) {
        Log::Warning("Cannot decode {}: {}", file.string(), Mix_GetError());
        return {};
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // `alen` counts bytes, hence the division. The samples are copied because the chunk is freed
    // on return.
    return {first, first + chunk->alen / sizeof(std::int16_t)};
}

}  // namespace

std::unique_ptr<Playback> Playback::Start(AudioClip& clip, const Options& options) {
    // The stream plays the file as it is, so any pitch other than 1 has to take the path through
    // Resample. So does a file that the mixer cannot open as music.
    if (clip.Length() >= SHORTEST_STREAM_SECONDS && options.pitch == 1 && !StreamedPlayback::isTaken) {
        if (Mix_Music* music = Mix_LoadMUS(clip.File().c_str())) {
            return std::make_unique<StreamedPlayback>(music, options);
        }
    }
    if (clip.decoded.empty()) {
        clip.decoded = Decode(clip.File());
    }
    auto samples = Resample(clip.decoded, options);
    return samples.empty() ? nullptr : std::make_unique<SampledPlayback>(std::move(samples), options);
}

std::vector<std::int16_t> Playback::Resample(std::span<const std::int16_t> samples, const Options& options) {
    const std::size_t frames = samples.size() / CHANNELS;
    const double first = static_cast<double>(options.fromSeconds) * RATE;
    // For 44100 frames from 0.5 s at pitch 2, a single play has 22050 frames left and yields
    // 11025; a loop yields 44100 / 2 = 22050.
    const double span = static_cast<double>(frames) - (options.loop ? 0 : first);
    // A start beyond the end gives 0 frames. So does an empty input, which keeps the remainder by
    // `frames` below from dividing by zero.
    const auto count = static_cast<std::size_t>(std::max(0.0, span / options.pitch));

    std::vector<std::int16_t> result;
    result.reserve(count * CHANNELS);
    for (std::size_t frame = 0; frame < count; ++frame) {
        const double position = first + static_cast<double>(frame) * options.pitch;
        const std::size_t before = static_cast<std::size_t>(position) % frames;
        // The last frame blends into the first in a loop, so that the seam is smooth, and into
        // itself otherwise.
        const std::size_t after = options.loop ? (before + 1) % frames : std::min(before + 1, frames - 1);
        // Position 10.25 takes three quarters of frame 10 and one quarter of frame 11.
        const double blend = position - std::floor(position);
        for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
            const double from = samples[before * CHANNELS + channel];
            const double to = samples[after * CHANNELS + channel];
            result.push_back(static_cast<std::int16_t>(from + (to - from) * blend));
        }
    }
    return result;
}

}  // namespace engine
