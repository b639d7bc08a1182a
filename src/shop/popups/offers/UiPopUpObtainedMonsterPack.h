#pragma once

#include "shop/popups/offers/AUiPopUpMonsterPack.h"

namespace zibbo {

/// Hands over a pack of pieces.
class UiPopUpObtainedMonsterPack : public AUiPopUpMonsterPack {
public:
    void Init(Shared<ShopItemHorizontalCardData> data) override;
};

}  // namespace zibbo
