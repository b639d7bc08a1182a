#pragma once

#include "engine/ui/Image.h"
#include "shop/popups/AUiPopUpShopCard.h"
#include "shop/records/ShopCardData.h"

namespace zibbo {

/// Says that the adverts are gone. Its accept button is one of `btnClose`.
class UiPopUpObtainedRealPurchaseHorizontal : public AUiPopUpShopCard<ShopItemHorizontalCardData> {
public:
    void Init(Shared<ShopItemHorizontalCardData> data) override { image->sprite = data->ImageSprite; }

private:
    Ref<Image> image;
    FIELDS_WITH(UiPopUpBase, image)
};

}  // namespace zibbo
