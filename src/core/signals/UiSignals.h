#pragma once

#include "core/Game.h"

namespace zibbo {

enum class CurrencyType;

/// Interface events that belong to no one screen.
struct UiSignals {
    /// Whether the minigame cards may be tapped.
    SIGNAL(OnInteractable, bool)
    SIGNAL(OnFirstTimeLobby)
    /// Releasing the only monster was refused.
    SIGNAL(OnLastMonster)
    SIGNAL(OnReleaseMonster)
    SIGNAL(OnConfirmReleaseMonster)
    SIGNAL(OnShowCurrencyBar, bool)
    SIGNAL(OnAdConsent)
    SIGNAL(OnExitCreation)
    SIGNAL(OnShowDailyRewards)
    /// The age popup completes the source with the player's age.
    SIGNAL(OnShowAgeConsent, CompletionSource<int>)
    /// Every shown counter of that currency answers with its node.
    SIGNAL(QueryCurrencyUiTransform, CurrencyType, std::function<void(Ref<Node>)>)
};

}  // namespace zibbo
