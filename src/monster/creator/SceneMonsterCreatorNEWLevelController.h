#pragma once

#include "core/popups/UiPopUpBase.h"
#include "minigames/frame/LevelController.h"
#include "monster/creator/SOMonsterIcons.h"
#include "monster/rig/MonsterTemplateNEW.h"
#include "services/adverts/AdManager.h"
#include "services/config/PieceAvailableData.h"
#include "shop/records/ShopCardData.h"
#include "shop/screen/UiShop.h"

namespace zibbo {

/// Runs the creator, for a new monster or a saved one: keeps the record in step with the child's choices, unlocks
/// pieces, and saves. It must start before the rig.
class SceneMonsterCreatorNEWLevelController : public LevelController {
public:
    /// The monster is on disk, and the scene is about to change.
    Signal<> onSaved;

    bool isEdit() const { return !isNewCreationMonster; }

protected:
    void OnAwake() override;
    void AfterStart() override {}
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// The working record is the rig's own, where the lists read it.
    DataMonster& monsterData() const { return monster->GetDataMonster(); }

    void SwapSprite(const std::string& category, const std::string& label) const;
    void SwapAllSprite(const DataMonster& record) const { monsterData() = record; }
    void OnClickChooseVoice(const std::string& voice) const;
    Task<> OnClickSaveWithName(std::string name);
    void SaveMonster() const;
    void SendAnalytics() const;

    void OnClickBuyMonsterPieceFromCreator(const PieceAvailable& piece) const;
    void OnClickAdMonsterPieceFromCreator(const PieceAvailable& piece) const;
    Shared<ShopItemVerticalCardData> GetShopItemFromPîeze(const PieceAvailable& piece) const;
    static Task<> OnAdvertEnded(AdManager::Status status, Shared<ShopItemVerticalCardData> card);

    void UiSignalsCurrencyBarToStateShop() const { TransitionSate(); }
    void UiSignalsCurrencyBarToBack() const { TransitionSateBack(); }
    void TransitionSate() const;
    void TransitionSateBack() const;

    Ref<MonsterTemplateNEW> monster;
    std::string sceneTransitionOnDone;
    Shared<SOMonsterIcons> soShopIcons;
    Ref<UiShop> uiShop;
    Ref<Node> uiMonsterCreator;
    Ref<Node> btnExit;
    Ref<UiPopUpBase> uiSaveFailed;
    FIELDS_WITH(LevelController, monster, sceneTransitionOnDone, soShopIcons, uiShop, uiMonsterCreator, btnExit,
                uiSaveFailed)

    bool isNewCreationMonster = true;
    /// As it was before the edit.
    DataMonster toEditDataMonster;
    bool isSaved = false;
};

}  // namespace zibbo
