/*
 * Credits a bought pack of gems. Init puts the amount in `owed`, and Collect pays it out and
 * zeroes it. Accepting, closing and a new Init all call Collect, so the first of them pays and the
 * others find nothing.
 */
#include "shop/popups/offers/UiPopUpObtainedRealPurchaseVertical.h"

#include "shop/currency/BalanceCurrency.h"

namespace zibbo {

COMPONENT(UiPopUpObtainedRealPurchaseVertical)

void UiPopUpObtainedRealPurchaseVertical::Init(Shared<ShopItemVerticalCardData> data) {
    // Pays out an earlier pack still owed before `owed` is overwritten.
    Collect();
    // An empty reward list makes `at` throw, with `owed` already back at 0.
    owed = data->PurchaseData->rewardsAmount.at(0);
    image->sprite = data->ImageSprite;
    textAmount->SetText(std::to_string(owed));
}

int UiPopUpObtainedRealPurchaseVertical::GetNumberPaticlesForRealPurchaseGem(int rewardsAmount) {
    static const std::map<int, int> BY_PACK{{100, 10}, {250, 20}, {500, 40}, {1000, 80}, {2150, 120}, {5750, 150}};
    constexpr int OTHERWISE = 50;
    // A pack of 500 gives 40 particles, while an unlisted amount such as 300 gives 50.
    return BY_PACK.contains(rewardsAmount) ? BY_PACK.at(rewardsAmount) : OTHERWISE;
}

void UiPopUpObtainedRealPurchaseVertical::OnDisable() {
    btnAccept->onClick.Remove(this, &UiPopUpObtainedRealPurchaseVertical::OnAccept);
    Collect();
}

void UiPopUpObtainedRealPurchaseVertical::OnAccept() {
    // The popup stays while the gems fly: the button shows at once that the tap was taken.
    btnAccept->HoldDown();
    // A further tap during the flight finds nothing owed, so it starts no second closing timer.
    if (Collect()) {
        StartRoutine(CloseAfterFlight());
    }
}

Routine UiPopUpObtainedRealPurchaseVertical::CloseAfterFlight() {
    co_await Delay(3s);
    Disable();
}

bool UiPopUpObtainedRealPurchaseVertical::Collect() {
    if (owed == 0) {
        return false;
    }
    CurrencyBarInput gain = BalanceCurrency::CreatCurrencyBarInputCachedGems(std::exchange(owed, 0));
    gain.Particles = GetNumberPaticlesForRealPurchaseGem(gain.Increment);
    BalanceCurrency::ChacheAndThrowParticles(gain);
    return true;
}

}  // namespace zibbo
