#pragma once

#include "core/Game.h"

namespace zibbo {

/// What the online services have to tell the player.
struct SignalsVantorService {
    SIGNAL(OnHasConexion, bool)
    SIGNAL(OnLoginFailed)
    SIGNAL(OnNeedNewVersion)
    SIGNAL(OnIsNewVersionAvailable)
    /// Gems, then coins.
    SIGNAL(OnPurchaseOldUser, int, int)
    /// Ends every failed start-up, after the signal of the step that failed.
    SIGNAL(OnFaillServicesInicialicer)
};

}  // namespace zibbo
