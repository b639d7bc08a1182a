#pragma once

#include "core/Game.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

struct MinigameFlowData;

/// Everything that a minigame, its flow and its HUD say to each other. A query's owner answers inside the raise; with
/// no owner in the scene the callback is never called.
struct SignalsMinigame {
    SIGNAL(OnChangeState, MinigameFlowState)
    SIGNAL(QueryState, std::function<void(MinigameFlowState)>)
    SIGNAL(OnExitMinigame)

    SIGNAL(OnAddPoins, int)
    /// Replaces the score.
    SIGNAL(OnPrintPoins, int)
    SIGNAL(QueryPoins, std::function<void(int)>)

    SIGNAL(OnADReward)
    SIGNAL(OnEndGame)
    SIGNAL(OnParalxMove, bool)

    /// A negative amount takes lives away.
    SIGNAL(OnAddLife, int)
    SIGNAL(OnLifeEmpty)
    SIGNAL(OnLifeFull)
    SIGNAL(OnLifeIncreases, int)
    SIGNAL(OnLifeDecreases, int)
    SIGNAL(QueryLife, std::function<void(int)>)

    /// The most seconds it holds, then its speed.
    SIGNAL(OnSetTimer, float, float)
    /// Refills the timer.
    SIGNAL(OnSetFull)
    SIGNAL(OnAddTime, float)
    SIGNAL(OnPauseTimer, bool)
    SIGNAL(OnTimerEmpty)
    SIGNAL(OnTimerFull)

    SIGNAL(QueryHasOpportunity, std::function<void(bool)>)
    SIGNAL(OnUpdateMinigameFlowData, const MinigameFlowData&)
};

}  // namespace zibbo
