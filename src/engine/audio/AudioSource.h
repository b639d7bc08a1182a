#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class Playback;

/// Plays one clip at a time, and stops when it is disabled. Its position follows the engine's real-time clock and not
/// the device, so a game behaves the same with no sound at all, and goes on sounding at time scale 0.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    Shared<AudioClip> clip;
    bool playOnEnable = false;
    /// What `Audio::Playing()` calls this source.
    std::string label;

    /// Starts from the beginning, or from the time set while it was stopped.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const;

    /// Seconds into the clip.
    float GetTime() const;
    void SetTime(float seconds);

    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The speed of playing: 2 is an octave up and half as long.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool IsMuted() const { return mute; }
    void SetMuted(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };

    /// Every source that has been played and not stopped since.
    static std::vector<AudioSource*>& Started();

    float Speed() const;
    double Elapsed() const;
    bool HasEnded() const;
    /// Fixes the position reached so far, before something that it depends on changes.
    void Anchor();
    void RestartOutput();

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    State state = State::Stopped;
    double anchorPosition = 0;
    double anchorTime = 0;
    std::unique_ptr<Playback> output;

    FIELDS(clip, volume, pitch, loop, mute, playOnEnable, label)
};

}  // namespace engine
