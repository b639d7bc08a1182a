#pragma once

#include "services/cloud/DailyRewardsDTO.h"
#include "shop/cards/UiShopItemControllerBase.h"

namespace zibbo {

/// The grid's card: a piece, a pack of gems, the free gem, or a page to follow.
class UiShopItemVerticalCardController : public UiShopItemControllerBase {
public:
    /// The card whose buy popup was asked for last.
    static inline Ref<UiShopItemVerticalCardController> itemToBuy;

    void Init(const ShopItemData& item) override;
    bool Sells(const PricedCardData& card) const { return card.PurchaseId == data->PurchaseId; }
    void CompleteBuy();
    void EnabelButonBuy(CurrencyType currency);

    void InitSocialEvents(const std::string& purchaseId);
    Task<> OnClickSocialReward(std::string purchaseId);
    Task<> ProcessPurchasedSocialReward(std::string socialId, DailyRewardsDTO answer);

private:
    void InitPiece();
    /// On its own, or in a pack.
    void OnObtainedMonsterPiece(const PricedCardData& obtained);
    void InitCurrency();
    void OnObtainedRealPurchase() override;
    /// Shows this one of the card's buttons, and hides the others.
    void ShowLook(const Ref<Node>& look);

    Ref<Text> prevAmountGems, prevAmountCoins, amountGems, amountCoins, amountItems, freeWaitForFreeReward;
    Ref<Image> imageButtonIcon, imageButtonIconPurchased;
    Ref<LocalizedText> socialButtonText;
    Ref<Node> freeReward, btnPurchaseWithGem, btnPurchaseWithCoin;
    FIELDS_WITH(UiShopItemControllerBase, prevAmountGems, prevAmountCoins, amountGems, amountCoins, amountItems,
                freeWaitForFreeReward, imageButtonIcon, imageButtonIconPurchased, socialButtonText, freeReward,
                btnPurchaseWithGem, btnPurchaseWithCoin)

    Shared<ShopItemVerticalCardData> data;
};

}  // namespace zibbo
