#pragma once

#include "monster/creator/screen/UiPartsButtonGroup.h"
#include "monster/creator/screen/UiPartsSelectionList.h"

namespace zibbo::test {

/// Keeps the creator's list of pieces in step with the chosen category, and with what has been bought.
class UiMediatorPartsButtonAndPartsSelectionList : public Component {
protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickPart(const std::string& category, bool isSamePart);
    void Refresh() { uiPartsSelectionList->SetDataParts(currentCategory, false); }

    std::string inicalCategory = "Head";
    Ref<UiPartsButtonGroup> uiPartsButtonGroup;
    Ref<UiPartsSelectionList> uiPartsSelectionList;
    FIELDS(inicalCategory, uiPartsButtonGroup, uiPartsSelectionList)

    std::string currentCategory;
};

}  // namespace zibbo::test
