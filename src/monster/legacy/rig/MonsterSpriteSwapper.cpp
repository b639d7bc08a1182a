/*
 * Listens for swapped sprites from start to destruction and applies the label to the resolver on
 * its own node.
 */
#include "monster/legacy/rig/MonsterSpriteSwapper.h"

#include "monster/MonsterSignals.h"

namespace zibbo {

COMPONENT(MonsterSpriteSwapper)

void MonsterSpriteSwapper::OnStart() {
    spr = node->Get<SpriteResolver>();
    MonsterSignals::_OnSwapMonsterSprite.Add(this, [this](const std::string& /*category*/, const std::string& label) {
        // The signal's category is ignored; a label that this slot's own category lacks changes
        // nothing.
        if (node->GetInParents<SpriteLibrary>()->GetSprite(spr->GetCategory(), label))
            spr->SetCategoryAndLabel(spr->GetCategory(), label);
    });
}

void MonsterSpriteSwapper::OnDestroy() {
    MonsterSignals::_OnSwapMonsterSprite.RemoveAll(this);
}

}  // namespace zibbo
