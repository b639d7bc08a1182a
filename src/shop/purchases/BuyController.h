#pragma once

#include "core/SingletonScene.h"
#include "shop/records/ShopCardData.h"

namespace zibbo {

/// Buys pieces and packs with coins or gems, one purchase at a time.
class BuyController : public SingletonScene<BuyController> {
public:
    void OnTryBuyMonsterPiece(const Shared<ShopItemVerticalCardData>& data);
    void OnTryBuyMonsterPack(const Shared<ShopItemHorizontalCardData>& data);
    Task<> OnTryBuy(Shared<PurchaseData> purchaseData, std::function<void()> callbackSuccess);

protected:
    void OnAwake() override {}
    void OnStart() override;

private:
    bool buying = false;
};

}  // namespace zibbo
