/*
 * Remembers the last category clicked and refills the list for it when one of three signals
 * arrives. The signals are heard only while the component is enabled.
 */
#include "debug/creator/UiMediatorPartsButtonAndPartsSelectionList.h"

#include "core/signals/UiSignalsMonsterCreator.h"
#include "core/signals/UiSignalsShop.h"

namespace zibbo::test {

COMPONENT(UiMediatorPartsButtonAndPartsSelectionList)

void UiMediatorPartsButtonAndPartsSelectionList::OnStart() {
    // Set beside the two forced views, so that a refresh before the first click uses the category
    // they show.
    currentCategory = inicalCategory;
    uiPartsButtonGroup->ForceCategory(inicalCategory);
    uiPartsSelectionList->ForceCategory(inicalCategory);
}

void UiMediatorPartsButtonAndPartsSelectionList::OnEnable() {
    UiSignalsMonsterCreator::_OnClickPart.Add(this, &UiMediatorPartsButtonAndPartsSelectionList::OnClickPart);
    UiSignalsMonsterCreator::_OnRefreshCurrentList.Add(this, [this] { Refresh(); });
    UiSignalsShop::_OnObtainedMonsterPiece.Add(this, [this] { Refresh(); });
}

// Mirrors OnEnable; a signal added there must be removed here, or it would still reach a disabled
// component.
void UiMediatorPartsButtonAndPartsSelectionList::OnDisable() {
    UiSignalsMonsterCreator::_OnClickPart.RemoveAll(this);
    UiSignalsMonsterCreator::_OnRefreshCurrentList.RemoveAll(this);
    UiSignalsShop::_OnObtainedMonsterPiece.RemoveAll(this);
}

// The flag is ignored, so a click on the category already chosen refreshes the list too.
void UiMediatorPartsButtonAndPartsSelectionList::OnClickPart(const std::string& category, bool /*isSamePart*/) {
    currentCategory = category;
    Refresh();
}

}  // namespace zibbo::test
