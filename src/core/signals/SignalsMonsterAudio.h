#pragma once

#include "core/Game.h"

namespace zibbo {

/// What a monster can say. A cue's name is part of its sound id.
enum class MonsterAudio {
    angry,
    celebration,
    damage,
    death,
    disgust,
    fear,
    jump,
    kick_01,
    kick_02,
    kick_03,
    laugh,
    sadness,
    selection,
    talk_01,
    talk_02,
    talk_03
};

/// Plays and stops cues in the current monster's voice.
struct SignalsMonsterAudio {
    SIGNAL(OnPlay, MonsterAudio)
    SIGNAL(OnStop, MonsterAudio)
};

}  // namespace zibbo
