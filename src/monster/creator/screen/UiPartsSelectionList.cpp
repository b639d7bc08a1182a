/*
 * Fills the list with the pieces of one category and says for each whether it is owned, unlocked
 * by an advert or on sale. SetDataParts fetches the configuration, the icons and the purchase
 * list, then works out availability and adds the cards. ShowFirstCategory makes the first build
 * once the services are up. Taps leave as signals: an owned piece is worn, while the others ask
 * for an advert or a purchase.
 */
#include "monster/creator/screen/UiPartsSelectionList.h"

#include "core/extensions/ArrayExtensions.h"
#include "core/extensions/ObjectExtensions.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "core/signals/UiSignalsMonsterCreator.h"
#include "core/utils/TextUtils.h"
#include "engine/ui/Text.h"
#include "monster/records/LabelComparator.h"
#include "services/VantorServiceInicilicer.h"
#include "services/cloud/CloudSaveManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/economy/EconomyManager.h"

namespace zibbo {

COMPONENT(UiPartsSelectionList)

namespace {

using enum PieceAvailableType;

void FillAvailability(PieceAvailable& piece, const Shared<PurchaseListData>& onSale) {
    const PieceAvailableType type = piece.pieceAvailableType;
    // Ownership depends on the type: FREE is always owned, AD is looked up in the cloud save, and
    // PURCHASE in the inventory.
    piece.IsOwn = type == FREE || (type == AD && CloudSaveManager::Instance->IsAdPurchased(piece.pieceId)) ||
                  (type == PURCHASE && EconomyManager::Instance->IsInInventory(piece.pieceId));
    if (type == PURCHASE && !piece.IsOwn && onSale) {
        const std::string id = TextUtils::ToUpper(piece.pieceId);
        piece.purchaseData = ArrayExtensions::Find(onSale->purchases, [&](const Shared<PurchaseData>& purchase) {
            // The purchase id only has to contain the piece's id in capitals: "head_3" becomes
            // "HEAD_3" and is found in "BUY_HEAD_3".
            return purchase->purchaseId.find(id) != std::string::npos;
        });
    }
}

bool IsOnOffer(const PieceAvailable& piece) {
    // A purchase for which no sale entry was found has no price to show, so it is left out.
    return !piece.IsOwn && piece.isVisible && (piece.pieceAvailableType != PURCHASE || piece.purchaseData);
}

void Choose(const PieceAvailable& piece) {
    // Ownership is tested first, so an unlocked AD or PURCHASE piece is worn and not asked for
    // again.
    if (piece.IsOwn) {
        UiSignalsMonsterCreator::OnClickMonsterPart(piece.pieceId);
    } else if (piece.pieceAvailableType == AD) {
        UiSignalsMonsterCreator::OnClickAdMonsterPieceFromCreator(piece);
    } else if (piece.pieceAvailableType == PURCHASE) {
        UiSignalsMonsterCreator::OnClickBuyMonsterPieceFromCreator(piece);
    }
}

}  // namespace

Task<> UiPartsSelectionList::ShowFirstCategory() {
    co_await VantorServiceInicilicer::WaitForInicialization();
    // The component may have been destroyed during the wait, or the services may have failed to
    // start.
    if (!IsAlive() || !VantorServiceInicilicer::IsInitialized) {
        co_return;
    }
    UiSignalsLoadingScreen::OnStarLoad("UiPartsSelectionList");
    Guarded([] { EconomyManager::Instance->GetCachePlayerInventory(); });
    if (!currentCategory.empty()) {
        SetDataParts(currentCategory, false);
    }
    UiSignalsLoadingScreen::OnOnEndLoad("UiPartsSelectionList");
}

Task<> UiPartsSelectionList::SetDataParts(std::string category, bool isSamePart) {
    // A repeated tap keeps the cards as they are. A call before the services are up builds
    // nothing, and ShowFirstCategory makes the first build later.
    if (isSamePart || !VantorServiceInicilicer::IsInitialized) {
        co_return;
    }
    // Each build takes a number. If build 2 starts while build 1 still waits for its icons, build
    // 1 resumes, finds 1 != 2 and stops before adding a card.
    const int build = ++lastBuild;
    if (!pieceAvailableData) {
        pieceAvailableData = co_await RemoteConfigManager::Instance->GetPieceAvailableData(true);
    }
    Clear();
    std::vector<PieceAvailable> pieces = PiecesOf(category);
    // AddPiece takes its picture from sOShopIcons at once, so the icons must be loaded before the
    // cards are made.
    co_await sOShopIcons->LoadIconByList(
        category, ArrayExtensions::Map(pieces, [](const PieceAvailable& piece) { return piece.pieceId; }), false);
    if (!IsAlive() || build != lastBuild) {
        co_return;
    }

    // Like the document above, this comes from the cache without a wait.
    const Shared<PurchaseListData> onSale = co_await EconomyManager::Instance->GetCachePurchaseListData(true);
    // Read after the icons have loaded, so the marker goes to what the monster wears now. The
    // category doubles as the name of the property.
    currentSelectedLabel = ObjectExtensions::GetProp(monsterTemplateNEW->GetDataMonster(), category);
    // The first pass fills in every piece and adds the owned ones. Only then can IsOnOffer pick
    // the rest, as it reads what was filled in.
    for (PieceAvailable& piece : pieces) {
        FillAvailability(piece, onSale);
        if (piece.IsOwn) {
            AddPiece(piece);
        }
    }
    for (const PieceAvailable& piece : ArrayExtensions::Filter(pieces, IsOnOffer)) {
        AddPiece(piece);
    }
}

std::vector<PieceAvailable> UiPartsSelectionList::PiecesOf(const std::string& category) const {
    // Without configuration data the list is simply empty.
    if (!pieceAvailableData) {
        return {};
    }
    return ArrayExtensions::Find(
               pieceAvailableData->pieceAvailableConfigData,
               [&](const PieceCategoryAvailable& entry) { return LabelComparator::Equals(entry.category, category); })
        .pieces;
}

void UiPartsSelectionList::AddPiece(const PieceAvailable& piece) {
    // The tap handler holds a copy of the piece, because the vector it came from is gone once the
    // build ends.
    const Ref<Node> item = AddItem(piece.pieceId, sOShopIcons->GetImage(piece.pieceId),
                                   piece.pieceId == currentSelectedLabel, [piece] { Choose(piece); });
    if (const Shared<PurchaseData>& price = piece.purchaseData) {
        item->Child(GEM_BADGE)->SetActive(price->currencyType == CurrencyType::SCARE_GEM);
        item->Child(COIN_BADGE)->SetActive(price->currencyType == CurrencyType::MONSTER_COIN);
        // Both badges get the amount, but only the one of the matching currency was made visible.
        for (const int badge : {GEM_BADGE, COIN_BADGE}) {
            item->Child(badge)->Child(0)->Get<Text>()->text = std::to_string(price->amount);
        }
    }
    item->Child(ADVERT_BADGE)->SetActive(!piece.IsOwn && piece.pieceAvailableType == AD);
    item->Child(NEW_BADGE)->SetActive(piece.IsNew);
}

}  // namespace zibbo
