#pragma once

#include "shop/popups/offers/AUiPopUpMonsterPiece.h"

namespace zibbo {

/// Offers one piece for coins or gems.
class UiPopUpBuyMonsterPiece : public AUiPopUpMonsterPiece {
public:
    void Init(Shared<ShopItemVerticalCardData> data) override;

private:
    Ref<Text> amountCoins, amountGems;
    Ref<Button> btnShopCoins, btnShopGems, btnObtained;
    FIELDS_WITH(AUiPopUpMonsterPiece, amountCoins, amountGems, btnShopCoins, btnShopGems, btnObtained)
};

}  // namespace zibbo
