#pragma once

#include "shop/popups/AUiPopUpGrant.h"

namespace zibbo {

/// Hands over a returning player's gift: exactly once a showing, however it is closed.
class UiPopUpPurchaseOldUser : public AUiPopUpGrant {
public:
    void AddGemsAndCoins(int giftGems, int giftCoins) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Collect();

    Ref<Button> btnConfirm;
    float secondsToClose = 1.5F;
    FIELDS_WITH(UiPopUpBase, btnConfirm, secondsToClose)

    int gems = 0;
    int coins = 0;
};

}  // namespace zibbo
