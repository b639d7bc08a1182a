#pragma once

#include "shop/popups/offers/AUiPopUpMonsterPack.h"

namespace zibbo {

/// Offers a pack of pieces for coins or gems.
class UiPopUpBuyMonsterPack : public AUiPopUpMonsterPack {
public:
    void Init(Shared<ShopItemHorizontalCardData> data) override;

private:
    Ref<Image> imageBg, currencyIcon;
    Ref<Text> amount;
    Ref<Button> btnBuy, btnObtained;
    FIELDS_WITH(AUiPopUpMonsterPack, imageBg, currencyIcon, amount, btnBuy, btnObtained)
};

}  // namespace zibbo
