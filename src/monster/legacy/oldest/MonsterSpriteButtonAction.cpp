/*
 * Turns a tap on a part's button into a swap signal carrying the category and label given to Init.
 */
#include "monster/legacy/oldest/MonsterSpriteButtonAction.h"

#include "engine/ui/Image.h"
#include "monster/MonsterSignals.h"

namespace zibbo {

COMPONENT(MonsterSpriteButtonAction)

void MonsterSpriteButtonAction::Init(Shared<Sprite> sprite, std::string category, std::string label) {
    node->Find("Icon")->Get<Image>()->sprite = std::move(sprite);
    categoryName = std::move(category);
    lavelName = std::move(label);
}

void MonsterSpriteButtonAction::OnStart() {
    b = node->Get<Button>();
    // Reads both names at the moment of the tap, so Init may run before or after OnStart.
    b->onClick.Add(this, [this] { MonsterSignals::OnSwapMonsterSprite(categoryName, lavelName); });
}

}  // namespace zibbo
