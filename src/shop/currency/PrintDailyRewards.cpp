/*
 * Converts granted rewards into currency inputs, gives each its starting balance, and passes them
 * on to be stored and shown. Extract has to run before FillCurrent, which needs the increments to
 * chain several gains of one currency.
 */
#include "shop/currency/PrintDailyRewards.h"

#include "shop/currency/BalanceCurrency.h"

namespace zibbo {

namespace PrintDailyRewards {

bool IsValidCurrency(CurrencyType type) {
    return BalanceCurrency::IsCached(type);
}

std::vector<CurrencyBarInput> Extract(const std::vector<DailyRewardsRewardsDTO>& rewards,
                                      std::vector<CurrencyBarInput> res) {
    for (const auto& [id, quantity] : rewards) {
        for (const CurrencyType type : {CurrencyType::MONSTER_COIN, CurrencyType::SCARE_GEM}) {
            // The id may be the enum's name or its number as text. Amount is left at 0 until
            // FillCurrent.
            if (quantity > 0 && (id == EnumName(type) || id == std::to_string(static_cast<int>(type)))) {
                res.push_back({.Type = type, .Increment = quantity});
            }
        }
    }
    return res;
}

void FillCurrent(std::vector<CurrencyBarInput>& list, int particles) {
    std::map<CurrencyType, int> gained;
    for (CurrencyBarInput& input : list) {
        // With 100 coins cached, gains of 20 and 5 start from 100 and 120, so they end at 120 and
        // 125.
        input.Amount = BalanceCurrency::GetCached(input.Type) + gained[input.Type];
        input.Particles = particles;
        gained[input.Type] += input.Increment;
    }
}

std::vector<CurrencyBarInput> ComputeCurrencyBarInputList(const DailyRewardsDTO& status) {
    // Stores and signals nothing, so it can serve as a preview.
    std::vector<CurrencyBarInput> list = Extract(status.rewards);
    FillCurrent(list, -1);
    return list;
}

void ProcessDailyRewards(const DailyRewardsDTO& status, int particles) {
    std::vector<CurrencyBarInput> list = Extract(status.rewards);
    // Done for the whole list before the loop stores anything; otherwise earlier gains would be
    // counted twice.
    FillCurrent(list, particles);
    for (const CurrencyBarInput& input : list) {
        BalanceCurrency::ChacheAndThrowParticles(input);
    }
}

}  // namespace PrintDailyRewards

}  // namespace zibbo
