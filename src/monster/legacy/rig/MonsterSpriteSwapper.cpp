#include "monster/legacy/rig/MonsterSpriteSwapper.h"

#include "engine/render/SpriteLibrary.h"
#include "monster/MonsterSignals.h"

namespace zibbo {

COMPONENT(MonsterSpriteSwapper)

void MonsterSpriteSwapper::OnStart() {
    MonsterSignals::_OnSwapMonsterSprite.Add(this, [this](const std::string& /*category*/, const std::string& label) {
        const Ref<SpriteResolver> spr = node->Get<SpriteResolver>();
        if (node->GetInParents<SpriteLibrary>()->GetSprite(spr->GetCategory(), label))
            spr->SetCategoryAndLabel(spr->GetCategory(), label);
    });
}

}  // namespace zibbo
