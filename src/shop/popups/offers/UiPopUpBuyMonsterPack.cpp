/*
 * Fills the offer from the card's data and raises a signal with that data when buy is tapped. When
 * all rewards are owned, the obtained button replaces the buy button.
 */
#include "shop/popups/offers/UiPopUpBuyMonsterPack.h"

#include "core/signals/UiSignalsShop.h"
#include "shop/currency/CurrencySprite.h"
#include "shop/purchases/Ownership.h"
#include "shop/screen/ListSize.h"

namespace zibbo {

COMPONENT(UiPopUpBuyMonsterPack)

void UiPopUpBuyMonsterPack::Init(Shared<ShopItemHorizontalCardData> data) {
    const PurchaseData& purchase = *data->PurchaseData;
    // Init runs again for each pack, so the previous pack's handler goes first; otherwise one tap
    // would request both.
    btnBuy->onClick.RemoveAll(this);
    btnBuy->onClick.Add(this, [data] { UiSignalsShop::OnClickTryBuyMonsterPack(data); });
    ShowPack(*data, data->ExclusivePieces);
    ResizeParentContentAxisY(containerPieces, true);
    imageBg->sprite = data->ImageBGSprite;
    amount->SetText(std::to_string(purchase.amount));
    currencyIcon->sprite = CurrencySprite(purchase.currencyType);
    const bool owned = OwnsEveryReward(purchase);
    btnBuy->node->SetActive(!owned);
    btnObtained->node->SetActive(owned);
}

}  // namespace zibbo
