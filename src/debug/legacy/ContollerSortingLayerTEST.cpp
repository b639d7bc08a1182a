#include "debug/legacy/ContollerSortingLayerTEST.h"

#include "engine/ui/Ui.h"
#include "monster/legacy/creator/CreatorMenus.h"

namespace zibbo::test {

COMPONENT(ContollerSortingLayerTEST)

void ContollerSortingLayerTEST::OnCreate() {
    controller = this;
    levelName = "creator";
    PreparePartsMenu();
}

void ContollerSortingLayerTEST::PreparePartsMenu() {
    optionAndRandom = monsterSelectorUI->Child(0);
    partsLabel = monsterSelectorUI->Child(1);
    partsCategory = monsterSelectorUI->Child(2);
    partsLabelContent = partsLabel->Child(0)->Child(0);
    labelTemplate = CreatorMenus::TakeLabelTemplate(partsLabel);
    CreatorMenus::ShowLabels(partsLabel, optionAndRandom, false);
    for (const Ref<Node>& btn : partsCategory->Children()) {
        btn->Get<Button>()->onClick.Add(this, [this, btn] { OnClickPart(btn); });
    }
}

void ContollerSortingLayerTEST::OnClickPart(const Ref<Node>& btn) {
    category = CreatorMenus::ToggleCategory(btn, category);
    CreatorMenus::ShowLabels(partsLabel, optionAndRandom, !category.empty());
    SelectCategory(category);
}

void ContollerSortingLayerTEST::SelectCategory(const std::string& chosen) {
    CreatorMenus::FillLabels(partsLabelContent, labelTemplate, *mosnterLibraryAsset, chosen, replacePartsUiDictonary,
                             partWithDictonary);
}

}  // namespace zibbo::test
