#pragma once

#include "core/Game.h"

namespace zibbo {

struct DataMonster;

/// Dressing, saving and voicing the monster on screen.
struct MonsterSignals {
    /// The category, then the part label.
    SIGNAL(OnSwapMonsterSprite, std::string, std::string)
    SIGNAL(OnSwapAllMonsterSprite, const DataMonster&)
    /// The category, then the part label.
    SIGNAL(OnAfterSwapMonsterSprite, std::string, std::string)
    /// The monster's pictures are on disk when this returns; it throws when they are not.
    SIGNAL(OnSaveMonster, const DataMonster&)
    /// The monster's name.
    SIGNAL(OnLoadMonster, std::string)
    /// The voice's name.
    SIGNAL(OnChangeMonsterVoivce, std::string)
    SIGNAL(OnBeforeSwapAllMonsterSprite)
    SIGNAL(OnAfterSwapAllMonsterSprite)
};

}  // namespace zibbo
