#pragma once

#include "engine/locale/LocalizedText.h"
#include "engine/ui/Ui.h"
#include "shop/records/ShopCardData.h"

namespace zibbo {

/// What the shop's cards share: a picture, a discount, one tap action, and the wait for a real-money purchase.
class UiShopItemControllerBase : public Component {
public:
    virtual void Init(const ShopItemData& item) = 0;

    static auto GetShopItemHorizontalCardData(const ShopItemData& item) {
        return std::make_shared<ShopItemHorizontalCardData>(item);
    }
    static auto GetShopItemVerticalCardData(const ShopItemData& item) {
        return std::make_shared<ShopItemVerticalCardData>(item);
    }
    static auto GetShopItemVerticalRealMoneyCardData(const ShopItemData& item) {
        return std::make_shared<ShopItemVerticalRealMoneyCardData>(item);
    }
    static auto GetShopItemHorizontalAdCardData(const ShopItemData& item) {
        return std::make_shared<ShopItemHorizontalAdCardData>(item);
    }
    static auto GetShopItemVerticalAdCardData(const ShopItemData& item) {
        return std::make_shared<ShopItemVerticalAdCardData>(item);
    }

protected:
    void ShowFace(const ShopItemData& item);
    static void ShowPreviousAmount(const Ref<Text>& text, int amount);
    static void ShowStorePrice(const Ref<Text>& text, const PurchaseData& purchase);
    /// Replaces the card's action; an empty one leaves it none.
    void SetTapAction(std::function<void()> action);
    void StartRealPurchase(const PurchaseData& purchase);
    virtual void OnObtainedRealPurchase() = 0;

    Ref<Image> image, imageBg;
    Ref<Text> percent;
    Ref<Button> btnShop;
    Ref<Node> btnPurchased;
    FIELDS(image, imageBg, percent, btnShop, btnPurchased)

private:
    Task<> OnCompletedRealPurchase();
    Task<> OnFailedRealPurchase(bool showAlert);
    Task<> EndRealPurchase();
};

}  // namespace zibbo
