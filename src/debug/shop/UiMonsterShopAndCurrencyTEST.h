#pragma once

#include "shop/currency/CurrencyBarInput.h"
#include "shop/currency/UiCurrencyItemView.h"

namespace zibbo::test {

/// Drives two counters from test amounts, which start as the cached balances.
class UiMonsterShopAndCurrencyTEST : public Component {
public:
    void AddScareGems(int amount) { testScareGem += amount; }
    void AddMonsterCoins(int amount) { testMonsterCoin += amount; }
    /// Overwrites the game's cached balances.
    void Save();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { UpdateViews(); }

private:
    void UpdateViews();
    void OnUpdateBalance(const std::vector<CurrencyBarInput>& changes);

    Ref<UiCurrencyItemView> scareGemView, monsterCoinView;
    int testScareGem = 0;
    int testMonsterCoin = 0;
    bool useUpdate = false;  ///< The counters follow the amounts either way.
    FIELDS(scareGemView, monsterCoinView, testScareGem, testMonsterCoin, useUpdate)

    int prevTestScareGem = 0;
    int prevTestMonsterCoin = 0;
};

}  // namespace zibbo::test
