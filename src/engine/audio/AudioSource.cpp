/*
 * Keeps a source's position by arithmetic on the real-time clock and lets the device output follow
 * it. The position is an anchor plus the time since then at the current speed, so whatever changes
 * speed, looping or state first calls Anchor, and then restarts or pauses the output. The output
 * may be null at any time, and no answer about time or playing depends on it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Playback.h"

namespace engine {

COMPONENT(AudioSource)

namespace {
constexpr float LOWEST_PITCH = 0.1f;
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // Takes the pointer out of the shared list before the source is gone.
    std::erase(Started(), this);
}

std::vector<AudioSource*>& AudioSource::Started() {
    // Never destroyed: sources held by other statics may outlive it otherwise.
    static auto& sources = *new std::vector<AudioSource*>;
    return sources;
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    // A playing or paused source begins again from 0, because Stop clears the position. A stopped
    // one skips this and so keeps the time given to SetTime.
    if (state != State::Stopped) {
        Stop();
    }
    if (!clip || !IsAlive() || !IsEnabled() || !node->IsActive()) {
        return;
    }
    state = State::Playing;
    anchorTime = Time::Real();
    Started().push_back(this);
    RestartOutput();
}

void AudioSource::Stop() {
    state = State::Stopped;
    anchorPosition = 0;
    output.reset();
    std::erase(Started(), this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) {
        return;
    }
    // Must run while the state is still Playing, since Elapsed leaves out the running clock in any
    // other state.
    Anchor();
    state = State::Paused;
    if (output) {
        output->SetPaused(true);
    }
}

void AudioSource::UnPause() {
    if (state != State::Paused) {
        return;
    }
    // Moves the anchor's time to now, so the time spent paused is not counted.
    Anchor();
    state = State::Playing;
    if (output) {
        output->SetPaused(false);
    } else {
        // The output is missing if, say, the pitch was changed during the pause: RestartOutput
        // drops it and makes a new one only for a playing source.
        RestartOutput();
    }
}

bool AudioSource::IsPlaying() const {
    return state == State::Playing && !HasEnded();
}

float AudioSource::GetTime() const {
    if (!clip || HasEnded()) {
        return 0;
    }
    // A loop's elapsed time keeps growing, so it is wrapped: 7 s into a clip of 3 s reads as 1.
    return static_cast<float>(std::fmod(Elapsed(), clip->Length()));
}

void AudioSource::SetTime(float seconds) {
    Anchor();
    anchorPosition = std::max(seconds, 0.0f);
    RestartOutput();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (output) {
        output->SetVolume(mute ? 0 : volume);
    }
}

void AudioSource::SetMuted(bool value) {
    mute = value;
    SetVolume(volume);
}

void AudioSource::SetPitch(float value) {
    Anchor();
    pitch = value;
    RestartOutput();
}

void AudioSource::SetLoop(bool value) {
    Anchor();
    loop = value;
    RestartOutput();
}

float AudioSource::Speed() const {
    return std::max(pitch, LOWEST_PITCH);
}

double AudioSource::Elapsed() const {
    // Anchored at 2 s and played for 3 s at pitch 2, it stands at 2 + 3 * 2 = 8.
    return anchorPosition + (state == State::Playing ? (Time::Real() - anchorTime) * Speed() : 0);
}

bool AudioSource::HasEnded() const {
    return !clip || (!loop && Elapsed() >= clip->Length());
}

void AudioSource::Anchor() {
    // A sound that ran out is still in state Playing until this point; stopping it also takes it
    // off the started list and puts its position back to 0.
    if (HasEnded()) {
        Stop();
    }
    anchorPosition = GetTime();
    anchorTime = Time::Real();
}

void AudioSource::RestartOutput() {
    output.reset();
    if (IsPlaying() && Audio::IsOpen()) {
        output = Playback::Start(*clip, {mute ? 0 : volume, Speed(), loop, GetTime()});
    }
}

}  // namespace engine
