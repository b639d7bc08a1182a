#pragma once

#include "shop/cards/UiShopItemControllerBase.h"

namespace zibbo {

/// The wide card: a pack of pieces, or the removal of adverts.
class UiShopItemHorizontalPackCardController : public UiShopItemControllerBase {
public:
    /// The card whose buy popup was asked for last.
    static inline Ref<UiShopItemHorizontalPackCardController> itemToBuy;

    void Init(const ShopItemData& item) override;
    void CompleteBuy();

private:
    void OnObtainedRealPurchase() override;
    void OnObtainedMonsterPack(const Shared<ShopItemHorizontalCardData>& obtained);
    void OnClickPack();
    void ShowPurchased(bool purchased);

    Ref<Text> prevAmount, amount, amountRealMoney;
    Ref<LocalizedText> title, description, alertText;
    Ref<Node> btnPurchaseWithCurrency;
    Ref<Image> currencyIcon;
    FIELDS_WITH(UiShopItemControllerBase, prevAmount, amount, amountRealMoney, title, description, alertText,
                btnPurchaseWithCurrency, currencyIcon)

    Shared<ShopItemHorizontalCardData> data;
};

}  // namespace zibbo
