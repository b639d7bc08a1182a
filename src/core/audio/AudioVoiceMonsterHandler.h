#pragma once

#include "core/signals/SignalsMonsterAudio.h"

namespace zibbo {

/// Speaks cues in the current monster's voice. Each voice is a child, "SL_Monster_Voice_<voice>", with a loader.
class AudioVoiceMonsterHandler : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeVoice(const std::string& voice);
    void HoldCurrentVoice(bool held) const;
    void Play(MonsterAudio cue) const;
    void Stop(MonsterAudio cue) const;
    std::string SoundId(MonsterAudio cue) const;

    std::string currentMonsterVoice;
    FIELDS(currentMonsterVoice)
};

}  // namespace zibbo
