#pragma once

namespace zibbo {

/// The ways to pay. The first two names are also the economy's currency ids and the keys of the cached balances.
enum class CurrencyType { NONE = -1, MONSTER_COIN = 1, SCARE_GEM, MONSTER_COIN_AND_SCARE_GEM, AD, REAL_MONEY };

}  // namespace zibbo
