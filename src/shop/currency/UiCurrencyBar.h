#pragma once

#include "engine/ui/Button.h"
#include "shop/currency/CurrencyBarInput.h"
#include "shop/currency/UiCurrencyView.h"

namespace zibbo {

/// The bar along the top of a screen: the balances, and the shop, back and options buttons. The scene's controller
/// decides what the buttons do.
class UiCurrencyBar : public Component {
public:
    /// Runs a counter from one amount to another.
    void CountIncrement(CurrencyType type, int initial, int target);
    /// A panel's own close button may call this too.
    void OnClickBack();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowCachedBalances();
    void ShowBalances(int coins, int gems);
    void OnUpdateBalance(const std::vector<CurrencyBarInput>& changes);
    Routine Count(std::string currencyId, int initial, int target);
    void OnClickShopScareGem();
    void OnClickOptions();

    Ref<UiCurrencyView> uiCurrencyView;
    float duration = 0.2F;
    Ref<Button> btnShopScareGem;
    Ref<Button> btnExit;
    Ref<Button> btnOptions;
    /// When off, it starts from the balances as they were before the minigame's reward.
    bool AutoUpdate = true;
    FIELDS(uiCurrencyView, duration, btnShopScareGem, btnExit, btnOptions, AutoUpdate)
};

}  // namespace zibbo
