/*
 * Runs a creator session from choosing the monster to saving it. At start it decides between
 * editing a saved record and making a new one, and that choice steers the save, the advert and the
 * analytics. While the child works, signals write each choice into the rig's record; saving then
 * writes the pictures and the record, announces it and changes the scene. Shop and advert requests
 * for locked pieces also pass through here, as does the switch between the creator and the shop.
 */
#include "monster/creator/SceneMonsterCreatorNEWLevelController.h"

#include "core/D.h"
#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/extensions/ObjectExtensions.h"
#include "core/signals/UiSignals.h"
#include "core/signals/UiSignalsCurrencyBar.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "core/signals/UiSignalsMonsterCreator.h"
#include "core/signals/UiSignalsShop.h"
#include "core/utils/TextUtils.h"
#include "monster/MonsterSignals.h"
#include "monster/records/MonsterSaverrr.h"
#include "services/SignalsVantorService.h"
#include "services/adverts/SignalsAd.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/cloud/CloudSaveManager.h"

namespace zibbo {

COMPONENT(SceneMonsterCreatorNEWLevelController)

namespace {

using Self = SceneMonsterCreatorNEWLevelController;

/// 0 for the older creator's labels that have no number.
int PieceNumber(const std::string& label) {
    try {
        return DataMonster::PartToInt(label);
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

// Serves both the created and the edited event, which must share these field names.
template <class Event>
Event EventAbout(const DataMonster& monster) {
    Event event;
    event.monstersCount = GameManager::GetNumberOfMonsters();
    event.monsterPieceHead = PieceNumber(monster.head);
    event.monsterPieceBody = PieceNumber(monster.body);
    event.monsterPieceLeftArm = PieceNumber(monster.l_arm);
    event.monsterPieceRightArm = PieceNumber(monster.r_arm);
    event.monsterPieceLeftLeg = PieceNumber(monster.l_leg);
    event.monsterPieceRightLeg = PieceNumber(monster.r_leg);
    return event;
}

}  // namespace

void Self::OnAwake() {
    controller = this;
    btnExit->SetActive(GameManager::HasMonsters());
}

void Self::OnEnable() {
    UiSignalsMonsterCreator::_OnClickSaveWithName.Add(this, &Self::OnClickSaveWithName);
    UiSignalsMonsterCreator::_OnClickChooseVoice.Add(this, &Self::OnClickChooseVoice);
    MonsterSignals::_OnSwapMonsterSprite.Add(this, &Self::SwapSprite);
    MonsterSignals::_OnSwapAllMonsterSprite.Add(this, &Self::SwapAllSprite);
    UiSignalsCurrencyBar::_OnClickShopScareGem.Add(this, &Self::UiSignalsCurrencyBarToStateShop);
    UiSignalsCurrencyBar::_OnClickBack.Add(this, &Self::UiSignalsCurrencyBarToBack);
    UiSignalsMonsterCreator::_OnClickBuyMonsterPieceFromCreator.Add(this, &Self::OnClickBuyMonsterPieceFromCreator);
    UiSignalsMonsterCreator::_OnClickAdMonsterPieceFromCreator.Add(this, &Self::OnClickAdMonsterPieceFromCreator);
}

// Mirrors OnEnable. A signal that is added there but not removed here would gain a second handler
// at the next enable.
void Self::OnDisable() {
    UiSignalsMonsterCreator::_OnClickSaveWithName.RemoveAll(this);
    UiSignalsMonsterCreator::_OnClickChooseVoice.RemoveAll(this);
    MonsterSignals::_OnSwapMonsterSprite.RemoveAll(this);
    MonsterSignals::_OnSwapAllMonsterSprite.RemoveAll(this);
    UiSignalsCurrencyBar::_OnClickShopScareGem.RemoveAll(this);
    UiSignalsCurrencyBar::_OnClickBack.RemoveAll(this);
    UiSignalsMonsterCreator::_OnClickBuyMonsterPieceFromCreator.RemoveAll(this);
    UiSignalsMonsterCreator::_OnClickAdMonsterPieceFromCreator.RemoveAll(this);
}

void Self::OnStart() {
    LevelController::OnStart();
    const std::string nameToEdit = GameManager::GetEditMonster();
    // An empty name skips the load, and a name whose record cannot be loaded also counts as a new
    // monster.
    isNewCreationMonster = nameToEdit.empty() || !MonsterSaverrr::Load(nameToEdit, toEditDataMonster);
    if (isEdit()) {
        AnalitycsManager::StartMonsterEdited();
        return;
    }
    if (!nameToEdit.empty()) {
        // The name led to no record, so it is cleared and the next visit does not try it again.
        GameManager::SetEditMonster("");
    }
    AnalitycsManager::StartMonsterCreated();
}

void Self::SwapSprite(const std::string& category, const std::string& label) const {
    // The category names the field of the record that takes the label.
    ObjectExtensions::SetProp(monsterData(), category, label);
}

void Self::OnClickChooseVoice(const std::string& voice) const {
    MonsterSignals::OnChangeMonsterVoivce(voice);
    monsterData().voice = voice;
}

Task<> Self::OnClickSaveWithName(std::string name) {
    // A piece that is still on its way is in the record already, and would be saved with the picture of the one before.
    co_await Until([rig = monster] { return !rig || !rig->IsSwapping(); });
    // Two taps during a swap both wait above. The first one saves and sets isSaved, and the second
    // stops here, as does a call whose controller died meanwhile.
    if (!IsAlive() || isSaved) {
        co_return;
    }
    monsterData().name = name;
    // Stays off after a successful save, since the scene is about to change. Only a failure turns
    // it on again.
    UiSignals::OnInteractable(false);
    try {
        SaveMonster();
    } catch (const std::exception& error) {
        Log::Error("The monster could not be saved: {}", error.what());
        UiSignals::OnInteractable(true);
        uiSaveFailed->Enable();
        co_return;
    }
    // Set only once the save has succeeded, so the child can try again after a failure.
    isSaved = true;
    GameManager::SetNewMonsterName(name);
    if (isEdit()) {
        // isEdit reads its own flag and not this name, so the branches below still see an edit.
        GameManager::SetEditMonster("");
    }
    onSaved();
    // The callback carries its own copy of the scene's name and does not use the controller. It
    // ignores the status, so the scene changes however the advert ended.
    SignalsAd::OnShowIntersitialAd(isEdit() ? "Monster_Edition" : "Monster_Creation",
                                   [scene = sceneTransitionOnDone](AdManager::Status) { SceneManager::Load(scene); });
    SendAnalytics();
}

void Self::SaveMonster() const {
    const DataMonster& record = monsterData();
    if (isEdit()) {
        // Passes the name from before the edit, because the record may already carry a new one.
        MonsterSaverrr::Replace(toEditDataMonster.name, record, [&] { MonsterSignals::OnSaveMonster(record); });
        return;
    }
    // Checked before the pictures are written, since they would replace the namesake's.
    if (DataMonster namesake; MonsterSaverrr::Load(record.name, namesake)) {
        // OnClickSaveWithName catches this and opens the failure popup.
        throw std::invalid_argument("That monster name is taken");
    }
    // The pictures go first, so if writing them throws, no record is added without them.
    MonsterSignals::OnSaveMonster(record);
    MonsterSaverrr::SetToSave(record);
    MonsterSaverrr::Save();
}

void Self::SendAnalytics() const {
    if (!isEdit()) {
        AnalitycsManager::SendMonsterCreated(EventAbout<MonsterCreatedData>(monsterData()));
        return;
    }
    auto event = EventAbout<MonsterEditedData>(monsterData());
    // toEditDataMonster still holds the loaded values, because the child's changes go to the rig's
    // record.
    event.monsterLevel = toEditDataMonster.level;
    event.prevMonsterPieceHead = PieceNumber(toEditDataMonster.head);
    event.prevMonsterPieceBody = PieceNumber(toEditDataMonster.body);
    event.prevMonsterPieceLeftArm = PieceNumber(toEditDataMonster.l_arm);
    event.prevMonsterPieceRightArm = PieceNumber(toEditDataMonster.r_arm);
    event.prevMonsterPieceLeftLeg = PieceNumber(toEditDataMonster.l_leg);
    event.prevMonsterPieceRightLeg = PieceNumber(toEditDataMonster.r_leg);
    AnalitycsManager::SendMonsterEdited(event);
}

void Self::OnClickBuyMonsterPieceFromCreator(const PieceAvailable& piece) const {
    UiSignalsShop::OnClickBuyMonsterPiece(GetShopItemFromPîeze(piece));
}

void Self::OnClickAdMonsterPieceFromCreator(const PieceAvailable& piece) const {
    const std::string unlockId = TextUtils::ToUpper(piece.pieceId);
    // Works on a copy, so the caller's piece keeps its own purchase data.
    PieceAvailable reward = piece;
    // The upper-cased piece id serves as both the purchase id and the single entry of its list:
    // "ab_1" gives "AB_1" twice.
    reward.purchaseData = std::make_shared<PurchaseData>(unlockId, std::vector{unlockId});
    AnalitycsManager::StartAdRewardedImpresion("Buy_Monster_Piece");
    // The card is built now and captured, and OnAdvertEnded is static, so the result can be
    // handled even if this controller is gone by then.
    AdManager::Instance->Show(
        AdManager::Type::REWARDED_VIDEO,
        [card = GetShopItemFromPîeze(reward)](AdManager::Status status) { OnAdvertEnded(status, card); });
}

Shared<ShopItemVerticalCardData> Self::GetShopItemFromPîeze(const PieceAvailable& piece) const {
    ShopItemData item;
    item.PurchaseData = piece.purchaseData;
    // purchaseData must not be null here. The advert path fills it in first, while the buying path
    // relies on the piece's own.
    item.purchaseId = piece.purchaseData->purchaseId;
    auto card = std::make_shared<ShopItemVerticalCardData>(item);
    // The image is null if the icon has not been loaded yet.
    card->AddImageSprite(soShopIcons->GetImage(piece.pieceId));
    return card;
}

Task<> Self::OnAdvertEnded(AdManager::Status status, Shared<ShopItemVerticalCardData> card) {
    // Any other status ends here, with nothing saved and no piece handed out.
    if (status != AdManager::Status::SUCCESS) {
        SignalsVantorService::OnHasConexion(false);
        D::Print(fmt::format("e## El estado: {0} no esta controlado", EnumName(status)));
        co_return;
    }
    UiSignalsLoadingScreen::OnStarLoad("SaveAdPurchased");
    // The piece is announced only after this save has finished, with the loading screen up in
    // between.
    co_await CloudSaveManager::Instance->SaveAdPurchased(card->PurchaseId);
    UiSignalsLoadingScreen::OnOnEndLoad("SaveAdPurchased");
    UiSignalsShop::OnObtainedMonsterPiece(card);
}

void Self::TransitionSate() const {
    // Without a shop in the scene, the request does nothing.
    if (uiShop) {
        uiShop->Enable();
        uiMonsterCreator->SetActive(false);
        // It is also the way out of the shop, even for a child with no monster yet.
        btnExit->SetActive(true);
    }
}

void Self::TransitionSateBack() const {
    // Back has two meanings: with the shop open it returns to the creator, otherwise it leaves the
    // creator.
    if (uiShop && uiShop->IsEnable()) {
        uiShop->Disable();
        uiMonsterCreator->SetActive(true);
        // Undoes the forced exit button of the shop: a child with no monster loses it again.
        btnExit->SetActive(GameManager::HasMonsters());
        // Pieces may have been bought in the shop, so the list on show is refreshed.
        UiSignalsMonsterCreator::OnRefreshCurrentList();
    } else {
        UiSignals::OnExitCreation();
    }
}

}  // namespace zibbo
