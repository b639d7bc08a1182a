#pragma once

#include "debug/shop/BuyDisplayView.h"
#include "engine/ui/Button.h"
#include "services/adverts/AdManager.h"
#include "services/config/PieceAvailableData.h"

namespace zibbo::test {

/// A trial popup for unlocking a piece. It can only do so by an advert.
class BuyPopupView : public Component {
public:
    static constexpr int k_EconomyPurchaseCostsNotMetStatusCode = 10504;

    void Show(const PieceAvailable& buyData);
    void Close();
    void OnPurchaseClicked(const std::string& /*purchaseId*/) {}

protected:
    void OnCreate() override;

private:
    void EnabeButtonForPurchase(const PieceAvailable& /*buyData*/) {}
    void OnClickAd(const std::string& label);
    Task<> OnAdEnded(AdManager::Status status, std::string label);

    Ref<BuyDisplayView> buyDisplayView;
    Ref<Button> btnClose, btnBuyWithCoins, btnBuyWithGems, btnBuyWithAd;
    FIELDS(buyDisplayView, btnClose, btnBuyWithCoins, btnBuyWithGems, btnBuyWithAd)
};

}  // namespace zibbo::test
