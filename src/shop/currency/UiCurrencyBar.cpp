/*
 * Shows the two balances and animates them when a balance update arrives, and passes button clicks
 * on as signals. It listens while enabled and drops its handlers on disable, so enabling it again
 * does not register them twice. AutoUpdate decides whether the first numbers come from the live
 * balances or from the minigame snapshot.
 */
#include "shop/currency/UiCurrencyBar.h"

#include "core/signals/UiSignalsCurrencyBar.h"
#include "core/signals/UiSignalsShop.h"
#include "engine/storage/Settings.h"
#include "shop/currency/BalanceCurrency.h"
#include "shop/records/ShopTab.h"

namespace zibbo {

COMPONENT(UiCurrencyBar)
ACTION(UiCurrencyBar, OnClickBack)

void UiCurrencyBar::OnEnable() {
    btnShopScareGem->onClick.Add(this, &UiCurrencyBar::OnClickShopScareGem);
    btnExit->onClick.Add(this, &UiCurrencyBar::OnClickBack);
    btnOptions->onClick.Add(this, &UiCurrencyBar::OnClickOptions);
    if (AutoUpdate) {
        ShowCachedBalances();
    }
    UiSignalsCurrencyBar::_OnUpdateBalance.Add(this, &UiCurrencyBar::OnUpdateBalance);
}

void UiCurrencyBar::OnStart() {
    // The counters below the bar were not yet created when it was first enabled.
    if (AutoUpdate) {
        ShowCachedBalances();
    } else {
        // Starting from the snapshot lets the minigame's reward be seen counting up when its
        // update arrives.
        const auto [coins, gems] = BalanceCurrency::GetChachedForMinigame();
        ShowBalances(coins, gems);
    }
}

void UiCurrencyBar::OnDisable() {
    for (const Ref<Button>& button : {btnShopScareGem, btnExit, btnOptions}) {
        if (button) {
            button->onClick.RemoveAll(this);
        }
    }
    UiSignalsCurrencyBar::_OnUpdateBalance.RemoveAll(this);
}

void UiCurrencyBar::ShowCachedBalances() {
    // These are the keys that BalanceCurrency writes, so the two must stay in step.
    ShowBalances(Settings::GetInt(EnumName(CurrencyType::MONSTER_COIN)),
                 Settings::GetInt(EnumName(CurrencyType::SCARE_GEM)));
}

void UiCurrencyBar::ShowBalances(int coins, int gems) {
    uiCurrencyView->SetBalance(EnumName(CurrencyType::MONSTER_COIN), coins);
    uiCurrencyView->SetBalance(EnumName(CurrencyType::SCARE_GEM), gems);
}

void UiCurrencyBar::OnUpdateBalance(const std::vector<CurrencyBarInput>& changes) {
    for (const CurrencyBarInput& change : changes) {
        // The start comes from the change and not from the label: {100, +20} runs from 100 to 120.
        CountIncrement(change.Type, change.Amount, change.Amount + change.Increment);
    }
}

void UiCurrencyBar::CountIncrement(CurrencyType type, int initial, int target) {
    StartRoutine(Count(EnumName(type), initial, target));
}

// The id is held by value because the routine runs on over later frames, after the caller's string
// is gone.
Routine UiCurrencyBar::Count(std::string currencyId, int initial, int target) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // The last frame can overshoot, so the fraction is clamped: 0.25 of 0.2 seconds counts as
        // 1. Halfway from 100 to 120 shows 110.
        uiCurrencyView->SetBalance(currencyId, std::llrint(std::lerp(initial, target, Clamp01(elapsed / duration))));
        co_await NextFrame();
    }
    // Ends on the exact target, and a duration of 0 skips the loop and comes straight here.
    uiCurrencyView->SetBalance(currencyId, target);
}

void UiCurrencyBar::OnClickShopScareGem() {
    UiSignalsCurrencyBar::OnClickShopScareGem();
    // The first signal tells listeners of the click, and this one asks the shop for its gem tab.
    UiSignalsShop::OnNavigateToTab(ShopTab::SCARE_GEMS);
}

void UiCurrencyBar::OnClickBack() {
    UiSignalsCurrencyBar::OnClickBack();
}

void UiCurrencyBar::OnClickOptions() {
    UiSignalsCurrencyBar::OnClickOptions();
}

}  // namespace zibbo
