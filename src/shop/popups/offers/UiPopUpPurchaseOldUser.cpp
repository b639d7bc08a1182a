#include "shop/popups/offers/UiPopUpPurchaseOldUser.h"

#include "shop/currency/BalanceCurrency.h"

namespace zibbo {

COMPONENT(UiPopUpPurchaseOldUser)

void UiPopUpPurchaseOldUser::AddGemsAndCoins(int giftGems, int giftCoins) {
    gems += giftGems;
    coins += giftCoins;
    Enable();
}

void UiPopUpPurchaseOldUser::OnCreate() {
    UiPopUpBase::OnCreate();
    btnConfirm->onClick.Add(this, [this] {
        // The popup stays while the gifts fly: the button shows at once that the tap was taken.
        btnConfirm->HoldDown();
        Collect();
        CallAfter(secondsToClose, [this] { Disable(); });
    });
}

void UiPopUpPurchaseOldUser::OnDisable() {
    CancelCalls();
    Collect();
}

void UiPopUpPurchaseOldUser::Collect() {
    BalanceCurrency::ChacheAndThrowParticles(std::exchange(gems, 0), std::exchange(coins, 0));
}

}  // namespace zibbo
