#pragma once

#include "services/cloud/DailyRewardsDTO.h"
#include "shop/currency/CurrencyBarInput.h"

namespace zibbo {

/// Turns what the server granted into changes of the cached balances.
namespace PrintDailyRewards {

bool IsValidCurrency(CurrencyType type);
/// Appends the coins and gems among `rewards` to `res`; anything else is skipped.
std::vector<CurrencyBarInput> Extract(const std::vector<DailyRewardsRewardsDTO>& rewards,
                                      std::vector<CurrencyBarInput> res = {});
/// Starts each input from the cached balance, or from where an earlier input of its currency ends.
void FillCurrent(std::vector<CurrencyBarInput>& list, int particles);
std::vector<CurrencyBarInput> ComputeCurrencyBarInputList(const DailyRewardsDTO& status);
void ProcessDailyRewards(const DailyRewardsDTO& status, int particles);

}  // namespace PrintDailyRewards

}  // namespace zibbo
