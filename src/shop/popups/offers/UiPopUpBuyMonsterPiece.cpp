/*
 * Adds prices and buy buttons to the shared piece view. Each currency has its own button, and at
 * most one shows: the one matching the piece's currency, or neither if it is owned.
 */
#include "shop/popups/offers/UiPopUpBuyMonsterPiece.h"

#include "core/signals/UiSignalsShop.h"
#include "shop/purchases/Ownership.h"

namespace zibbo {

COMPONENT(UiPopUpBuyMonsterPiece)

void UiPopUpBuyMonsterPiece::Init(Shared<ShopItemVerticalCardData> data) {
    AUiPopUpMonsterPiece::Init(data);
    const PurchaseData& purchase = *data->PurchaseData;
    const bool owned = OwnsEveryReward(purchase);
    const auto offer = [&](const Ref<Button>& button, const Ref<Text>& price, CurrencyType currency) {
        // Drops the handler of an earlier Init, so that a tap requests this piece alone.
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, [data] { UiSignalsShop::OnClickTryBuyMonsterPiece(data); });
        button->node->SetActive(!owned && purchase.currencyType == currency);
        price->SetText(std::to_string(purchase.amount));
    };
    offer(btnShopCoins, amountCoins, CurrencyType::MONSTER_COIN);
    offer(btnShopGems, amountGems, CurrencyType::SCARE_GEM);
    btnObtained->node->SetActive(owned);
}

}  // namespace zibbo
