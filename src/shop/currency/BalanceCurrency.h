#pragma once

#include "shop/currency/CurrencyBarInput.h"

namespace zibbo {

/// The game's copy of the two balances. Each change is also sent to the currency bar; none reaches the economy.
namespace BalanceCurrency {

/// Whether it is coins or gems.
bool IsCached(CurrencyType type);
/// 0 for any other type.
int GetCached(CurrencyType type);
void SetCachedCoins(int coins);
void SetCachedGems(int gems);

CurrencyBarInput CreatCurrencyBarInputCachedCoins(int increment);
CurrencyBarInput CreatCurrencyBarInputCachedGems(int increment);

/// A negative amount leaves that currency out.
void ChacheAndThrowParticles(int gems, int coins);
void ChacheAndThrowParticles(const CurrencyBarInput& input);
void DecrementCoins(int coins);
void DecrementGems(int gems);

/// Notes the balances as they are before a run's reward.
void ChacheForMinigame();
/// Coins, then gems.
std::pair<int, int> GetChachedForMinigame();

}  // namespace BalanceCurrency

}  // namespace zibbo
