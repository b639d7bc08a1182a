#pragma once

#include "core/Game.h"

namespace zibbo {

/// Puts a chosen label on its slot, when the slot's category has it.
class MonsterSpriteSwapper : public Component {
protected:
    void OnStart() override;
};

}  // namespace zibbo
