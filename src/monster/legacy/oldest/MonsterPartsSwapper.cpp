#include "monster/legacy/oldest/MonsterPartsSwapper.h"

#include "monster/legacy/oldest/MonsterSpriteButtonAction.h"

namespace zibbo {

COMPONENT(MonsterPartsSwapper)

void MonsterPartsSwapper::OnStart() {
    const Shared<SpriteLibraryAsset> library = spr->node->GetInParents<SpriteLibrary>()->GetAsset();
    for (const std::string& label : library->LabelNames(selectedPart)) {
        const Ref<Node> button = Instantiate(buttonTemplate, selector);
        button->SetName(label);
        button->Get<MonsterSpriteButtonAction>()->Init(library->GetSprite(selectedPart, label), selectedPart, label);
    }
}

}  // namespace zibbo
