/*
 * Keeps two test amounts, loaded from settings at the start, and passes each to its counter when
 * it differs from the amount last sent. While the component is enabled, balance signals overwrite
 * the amounts. Saving writes them back under the keys they were loaded from.
 */
#include "debug/shop/UiMonsterShopAndCurrencyTEST.h"

#include "core/signals/UiSignalsCurrencyBar.h"
#include "debug/shop/TestAmount.h"
#include "engine/storage/Settings.h"

namespace zibbo::test {

namespace {

constexpr const char* GEMS = "SCARE_GEM";
constexpr const char* COINS = "MONSTER_COIN";

}  // namespace

COMPONENT(UiMonsterShopAndCurrencyTEST)
ACTION(UiMonsterShopAndCurrencyTEST, AddScareGems)
ACTION(UiMonsterShopAndCurrencyTEST, AddMonsterCoins)
ACTION(UiMonsterShopAndCurrencyTEST, Save)

void UiMonsterShopAndCurrencyTEST::OnStart() {
    // The remembered amounts start at 0, so a stored balance of 0 sends nothing to its counter.
    testScareGem = Settings::GetInt(GEMS);
    testMonsterCoin = Settings::GetInt(COINS);
    UpdateViews();
}

void UiMonsterShopAndCurrencyTEST::OnEnable() {
    UiSignalsCurrencyBar::_OnUpdateBalance.Add(this, &UiMonsterShopAndCurrencyTEST::OnUpdateBalance);
}

void UiMonsterShopAndCurrencyTEST::OnDisable() {
    UiSignalsCurrencyBar::_OnUpdateBalance.RemoveAll(this);
}

void UiMonsterShopAndCurrencyTEST::Save() {
    Settings::SetInt(COINS, testMonsterCoin);
    Settings::SetInt(GEMS, testScareGem);
    UpdateViews();
}

void UiMonsterShopAndCurrencyTEST::UpdateViews() {
    ShowIfChanged(scareGemView, testScareGem, prevTestScareGem);
    ShowIfChanged(monsterCoinView, testMonsterCoin, prevTestMonsterCoin);
}

// An amount of 100 with an increment of 20 gives 120. When a currency occurs twice in the list,
// its last entry wins.
void UiMonsterShopAndCurrencyTEST::OnUpdateBalance(const std::vector<CurrencyBarInput>& changes) {
    for (const CurrencyBarInput& change : changes) {
        if (change.Type == CurrencyType::SCARE_GEM) {
            testScareGem = change.Amount + change.Increment;
        } else if (change.Type == CurrencyType::MONSTER_COIN) {
            testMonsterCoin = change.Amount + change.Increment;
        }
    }
    UpdateViews();
}

}  // namespace zibbo::test
