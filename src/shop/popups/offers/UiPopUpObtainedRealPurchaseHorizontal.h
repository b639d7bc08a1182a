/*
 * Shows the card's picture and closes on accept. Init may run many times, as it only swaps the
 * image, while the button is wired once, on creation.
 */
#pragma once

#include "engine/ui/Image.h"
#include "shop/popups/AUiPopUpShopCard.h"
#include "shop/records/ShopCardData.h"

namespace zibbo {

/// Says that the adverts are gone.
class UiPopUpObtainedRealPurchaseHorizontal : public AUiPopUpShopCard<ShopItemHorizontalCardData> {
public:
    void Init(Shared<ShopItemHorizontalCardData> data) override { image->sprite = data->ImageSprite; }

protected:
    void OnCreate() override;

private:
    Ref<Button> btnAccept;
    Ref<Image> image;
    FIELDS_WITH(UiPopUpBase, image, btnAccept)
};

}  // namespace zibbo
