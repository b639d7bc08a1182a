#pragma once

#include "engine/render/SpriteLibrary.h"
#include "minigames/frame/LevelController.h"
#include "monster/legacy/creator/ContententPartConfig.h"

namespace zibbo::test {

/// The older creator's part browser on its own. It finds its controls by their place in the menu.
class ContollerSortingLayerTEST : public LevelController {
protected:
    void OnCreate() override;
    void OnAwake() override {}
    void AfterStart() override {}

private:
    void PreparePartsMenu();
    void OnClickPart(const Ref<Node>& btn);
    void SelectCategory(const std::string& chosen);

    Shared<SpriteLibraryAsset> mosnterLibraryAsset;
    Ref<Node> monsterSelectorUI;
    std::string category;
    Shared<ContententPartConfig> partConfig;
    /// By label: the picture and the width of a button that differs from the rest.
    std::map<std::string, Shared<Sprite>> replacePartsUiDictonary;
    std::map<std::string, float> partWithDictonary;
    FIELDS_WITH(LevelController, mosnterLibraryAsset, monsterSelectorUI, category, partConfig, replacePartsUiDictonary,
                partWithDictonary)

    Ref<Node> optionAndRandom, partsLabel, partsLabelContent, labelTemplate, partsCategory;
};

}  // namespace zibbo::test
