/*
 * Keeps coins and gems in the settings, each under the name of its enum value. A change pairs the
 * balance before it with an increment; the sum is stored first and the interface is signalled
 * afterwards. Gains are announced as particles, while spending updates the bar directly. A second
 * set of keys holds the balances noted for a minigame.
 */
#include "shop/currency/BalanceCurrency.h"

#include "core/signals/UiSignalsCurrencyBar.h"
#include "engine/storage/Settings.h"

namespace zibbo {

namespace BalanceCurrency {
namespace {

using enum CurrencyType;

std::string SnapshotKey(CurrencyType type) {
    return "MINIGAME_" + EnumName(type);
}

CurrencyBarInput Change(CurrencyType type, int increment) {
    return {type, GetCached(type), increment};
}

void Store(const CurrencyBarInput& change) {
    Settings::SetInt(EnumName(change.Type), change.Amount + change.Increment);
}

void Spend(CurrencyType type, int amount) {
    // Read before storing, since the bar needs the old balance. Spending 30 of 100 gives {100,
    // -30}, stores 70 and counts down from 100 to 70.
    const CurrencyBarInput change = Change(type, -amount);
    Store(change);
    UiSignalsCurrencyBar::OnUpdateBalance({change});
}

}  // namespace

bool IsCached(CurrencyType type) {
    return type == MONSTER_COIN || type == SCARE_GEM;
}

int GetCached(CurrencyType type) {
    return IsCached(type) ? Settings::GetInt(EnumName(type)) : 0;
}

void SetCachedCoins(int coins) {
    // Increment stays 0, so the stored sum is the given value itself. No signal is raised.
    Store({MONSTER_COIN, coins});
}

void SetCachedGems(int gems) {
    Store({SCARE_GEM, gems});
}

CurrencyBarInput CreatCurrencyBarInputCachedCoins(int increment) {
    return Change(MONSTER_COIN, increment);
}

CurrencyBarInput CreatCurrencyBarInputCachedGems(int increment) {
    return Change(SCARE_GEM, increment);
}

void ChacheAndThrowParticles(int gems, int coins) {
    // Zero is skipped too, so no burst is thrown for nothing.
    if (gems > 0) {
        ChacheAndThrowParticles(Change(SCARE_GEM, gems));
    }
    if (coins > 0) {
        ChacheAndThrowParticles(Change(MONSTER_COIN, coins));
    }
}

void ChacheAndThrowParticles(const CurrencyBarInput& input) {
    if (IsCached(input.Type)) {
        // The sum replaces the stored balance, so Amount must be the current balance and not an
        // older one.
        Store(input);
        UiSignalsCurrencyBar::OnThrowParticles(input);
    }
}

void DecrementCoins(int coins) {
    Spend(MONSTER_COIN, coins);
}

void DecrementGems(int gems) {
    Spend(SCARE_GEM, gems);
}

void ChacheForMinigame() {
    for (const CurrencyType type : {MONSTER_COIN, SCARE_GEM}) {
        // Overwrites the previous snapshot; the live balances keep their own keys.
        Settings::SetInt(SnapshotKey(type), GetCached(type));
    }
}

std::pair<int, int> GetChachedForMinigame() {
    return {Settings::GetInt(SnapshotKey(MONSTER_COIN)), Settings::GetInt(SnapshotKey(SCARE_GEM))};
}

}  // namespace BalanceCurrency

}  // namespace zibbo
