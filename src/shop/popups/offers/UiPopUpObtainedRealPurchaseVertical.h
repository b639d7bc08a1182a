#pragma once

#include "engine/ui/Ui.h"
#include "shop/popups/AUiPopUpShopCard.h"
#include "shop/records/ShopCardData.h"

namespace zibbo {

/// Hands over a pack of gems: exactly once a showing, however it is closed.
class UiPopUpObtainedRealPurchaseVertical : public AUiPopUpShopCard<ShopItemVerticalCardData> {
public:
    void Init(Shared<ShopItemVerticalCardData> data) override;
    static int GetNumberPaticlesForRealPurchaseGem(int rewardsAmount);

protected:
    void OnEnable() override { btnAccept->onClick.Add(this, &UiPopUpObtainedRealPurchaseVertical::OnAccept); }
    void OnDisable() override;

private:
    void OnAccept();
    Routine CloseAfterFlight();
    /// False when there was nothing left to credit.
    bool Collect();

    Ref<Image> image;
    Ref<Text> textAmount;
    Ref<Button> btnAccept;
    FIELDS_WITH(UiPopUpBase, image, textAmount, btnAccept)

    int owed = 0;
};

}  // namespace zibbo
