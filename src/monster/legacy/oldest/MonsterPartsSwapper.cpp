/*
 * Builds one button per label of `selectedPart`, using the sprite library found above the
 * resolver.
 */
#include "monster/legacy/oldest/MonsterPartsSwapper.h"

#include "monster/legacy/oldest/MonsterSpriteButtonAction.h"

namespace zibbo {

COMPONENT(MonsterPartsSwapper)

void MonsterPartsSwapper::OnStart() {
    const Shared<SpriteLibraryAsset> library = spr->node->GetInParents<SpriteLibrary>()->GetAsset();
    labelNames = library->LabelNames(selectedPart);
    for (const std::string& label : labelNames) {
        const Ref<Node> button = Instantiate(buttonTemplate, selector);
        button->SetName(label);
        // Init gives the copy its picture and the category and label that its tap will send.
        button->Get<MonsterSpriteButtonAction>()->Init(library->GetSprite(selectedPart, label), selectedPart, label);
    }
}

}  // namespace zibbo
