/*
 * Fills the wide shop card from one item and swaps its two buttons between buyable and purchased.
 * Removing adverts is a real-money purchase whose state comes from the cloud save, while any other
 * item is priced in game currency. A tap on such a pack records the card in itemToBuy and signals
 * its data; CompleteBuy or a signal with the same purchase id then marks it as purchased.
 */
#include "shop/cards/UiShopItemHorizontalPackCardController.h"

#include "core/signals/UiSignalsShop.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/cloud/CloudSaveManager.h"
#include "shop/currency/CurrencySprite.h"

namespace zibbo {

namespace {

void ShowEntry(const Ref<LocalizedText>& text, const std::string& entry) {
    text->SetEnabled(!entry.empty());
    if (entry.empty()) {
        text->node->Get<Text>()->SetText("");
    } else {
        text->SetEntry(entry);
    }
}

}  // namespace

COMPONENT(UiShopItemHorizontalPackCardController)

void UiShopItemHorizontalPackCardController::Init(const ShopItemData& item) {
    data = GetShopItemHorizontalCardData(item);
    ShowFace(item);
    ShowEntry(title, item.title);
    ShowEntry(description, item.description);
    ShowEntry(alertText, item.alertText);
    // The parent node is switched along with the text, so whatever surrounds the alert disappears
    // when there is none.
    alertText->node->Parent()->SetActive(!item.alertText.empty());
    ShowPreviousAmount(prevAmount, item.prevAmount);
    if (item.type == ShopItemType::REMOVE_AD) {
        const bool removed = CloudSaveManager::Instance->IsNoAd();
        ShowPurchased(removed);
        ShowStorePrice(amountRealMoney, *item.PurchaseData);
        if (!removed) {
            SetTapAction([this] { StartRealPurchase(*data->PurchaseData); });
        }
        // Leaves before the currency price, the icon and the pack signal, which this type does not
        // use.
        return;
    }
    ShowPurchased(item.IsPurchased);
    amount->SetText(std::to_string(item.PurchaseData->amount));
    currencyIcon->sprite = CurrencySprite(item.PurchaseData->currencyType);
    SetTapAction([this] { OnClickPack(); });
    UiSignalsShop::_OnObtainedMonsterPack.Add(this, &UiShopItemHorizontalPackCardController::OnObtainedMonsterPack);
}

void UiShopItemHorizontalPackCardController::OnObtainedMonsterPack(const Shared<ShopItemHorizontalCardData>& obtained) {
    // The signal carries whichever pack was obtained, so the card has to pick out its own by id.
    if (obtained->PurchaseId == data->PurchaseId) {
        ShowPurchased(true);
    }
}

void UiShopItemHorizontalPackCardController::CompleteBuy() {
    itemToBuy = {};
    ShowPurchased(true);
}

void UiShopItemHorizontalPackCardController::OnObtainedRealPurchase() {
    UiSignalsShop::OnObtainedRealPurchaseHorizontal(data);
    // An empty action takes the place of the purchase, so a further tap does not start it again.
    SetTapAction({});
    ShowPurchased(CloudSaveManager::Instance->IsNoAd());
}

void UiShopItemHorizontalPackCardController::OnClickPack() {
    // Set before the signal, so that a handler running inside it already finds this card.
    itemToBuy = this;
    UiSignalsShop::OnClickBuyMonsterPack(data);
    AnalitycsManager::SendStoreItemDetailsImpressions({data->PurchaseId});
}

void UiShopItemHorizontalPackCardController::ShowPurchased(bool purchased) {
    btnPurchaseWithCurrency->SetActive(!purchased);
    btnPurchased->SetActive(purchased);
}

}  // namespace zibbo
