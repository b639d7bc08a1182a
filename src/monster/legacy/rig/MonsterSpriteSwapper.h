#pragma once

#include "core/Game.h"
#include "engine/render/SpriteLibrary.h"

namespace zibbo {

/// Puts a chosen label on its slot, when the slot's category has it.
class MonsterSpriteSwapper : public Component {
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<SpriteResolver> spr;
};

}  // namespace zibbo
