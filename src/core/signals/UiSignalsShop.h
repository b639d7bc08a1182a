#pragma once

#include "core/Game.h"

namespace zibbo {

struct ShopItemHorizontalCardData;
struct ShopItemVerticalCardData;
enum class ShopTab;

/// The steps of a purchase, from the tap on a card to its result.
struct UiSignalsShop {
    SIGNAL(OnClickBuyMonsterPiece, Shared<ShopItemVerticalCardData>)
    SIGNAL(OnClickBuyMonsterPack, Shared<ShopItemHorizontalCardData>)
    /// The buy popup was confirmed.
    SIGNAL(OnClickTryBuyMonsterPiece, Shared<ShopItemVerticalCardData>)
    SIGNAL(OnClickTryBuyMonsterPack, Shared<ShopItemHorizontalCardData>)
    /// The store's product id, then the economy's purchase id.
    SIGNAL(OnClickRealPurchase, std::string, std::string)
    SIGNAL(OnCompletedRealPurchase)
    /// Whether to show an alert: false only when the player cancelled.
    SIGNAL(OnFailedRealPurchase, bool)
    SIGNAL(OnShowVignette, bool)
    /// A purchase failed because this device could not store it, most likely for a full disk.
    SIGNAL(OnPurchaseNotSaved)
    SIGNAL(OnNotEnoughMonsterCoin)
    SIGNAL(OnNotEnoughScareGem)
    SIGNAL(OnObtainedMonsterPiece, Shared<ShopItemVerticalCardData>)
    SIGNAL(OnObtainedMonsterPack, Shared<ShopItemHorizontalCardData>)
    SIGNAL(OnObtainedRealPurchaseVertical, Shared<ShopItemVerticalCardData>)
    SIGNAL(OnObtainedRealPurchaseHorizontal, Shared<ShopItemHorizontalCardData>)
    SIGNAL(OnNavigateToTab, ShopTab)
};

}  // namespace zibbo
