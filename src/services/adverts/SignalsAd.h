#pragma once

#include "services/adverts/AdManager.h"

namespace zibbo {

/// Asks the scene's AdStrategyDisplayHandler for an interstitial at a named placement. The caller goes on in the
/// callback.
struct SignalsAd {
    /// Shown only every so many times.
    SIGNAL(OnTryShowIntersitialAd, std::string, AdManager::Callback)
    /// Shown every time, unless adverts were bought away.
    SIGNAL(OnShowIntersitialAd, std::string, AdManager::Callback)
};

}  // namespace zibbo
