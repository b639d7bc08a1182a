#pragma once

#include "core/Game.h"

namespace zibbo {

struct CurrencyBarInput;

/// The currency bar: its buttons, and the balances that it shows.
struct UiSignalsCurrencyBar {
    SIGNAL(OnClickShopScareGem)
    SIGNAL(OnClickBack)
    SIGNAL(OnClickOptions)
    SIGNAL(OnSetAutoUpdate, bool)
    SIGNAL(OnUpdateBalance, const std::vector<CurrencyBarInput>&)
    /// Flies coins or gems to the bar, for a gain.
    SIGNAL(OnThrowParticles, const CurrencyBarInput&)
};

}  // namespace zibbo
