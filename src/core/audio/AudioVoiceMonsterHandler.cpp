/*
 * Turns a monster's cues into sound ids and sends them on through the general sound signals.
 * Enabling switches every voice child off; a change of voice then swaps the active child, whose
 * loader holds the sounds that those ids name.
 */
#include "core/audio/AudioVoiceMonsterHandler.h"

#include "core/signals/SignalsAudio.h"
#include "monster/MonsterSignals.h"

namespace zibbo {

COMPONENT(AudioVoiceMonsterHandler)

void AudioVoiceMonsterHandler::OnEnable() {
    for (const Ref<Node>& voice : node->Children()) {
        voice->SetActive(false);
    }
    MonsterSignals::_OnChangeMonsterVoivce.Add(this, &AudioVoiceMonsterHandler::ChangeVoice);
    SignalsMonsterAudio::_OnPlay.Add(this, &AudioVoiceMonsterHandler::Play);
    SignalsMonsterAudio::_OnStop.Add(this, &AudioVoiceMonsterHandler::Stop);
}

void AudioVoiceMonsterHandler::OnDisable() {
    MonsterSignals::_OnChangeMonsterVoivce.RemoveAll(this);
    SignalsMonsterAudio::_OnPlay.RemoveAll(this);
    SignalsMonsterAudio::_OnStop.RemoveAll(this);
}

void AudioVoiceMonsterHandler::ChangeVoice(const std::string& voice) {
    if (voice != currentMonsterVoice) {
        // HoldCurrentVoice goes by the stored name, so the old child must be let go before that
        // name changes.
        HoldCurrentVoice(false);
        currentMonsterVoice = voice;
        HoldCurrentVoice(true);
    }
}

void AudioVoiceMonsterHandler::HoldCurrentVoice(bool held) const {
    // A voice without a child is passed over.
    if (const Ref<Node> loader = node->Find("SL_Monster_Voice_" + currentMonsterVoice)) {
        loader->SetActive(held);
    }
}

void AudioVoiceMonsterHandler::Play(MonsterAudio cue) const {
    SignalsAudio::OnPlay(SoundId(cue));
}

void AudioVoiceMonsterHandler::Stop(MonsterAudio cue) const {
    SignalsAudio::OnStop(SoundId(cue));
}

// Voice V and a cue named C give SFX_Monster_Voice_V--C, which must match the sound's id exactly.
std::string AudioVoiceMonsterHandler::SoundId(MonsterAudio cue) const {
    return fmt::format("SFX_Monster_Voice_{0}--{1}", currentMonsterVoice, EnumName(cue));
}

}  // namespace zibbo
