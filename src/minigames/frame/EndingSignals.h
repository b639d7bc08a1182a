#pragma once

#include "core/Game.h"

namespace zibbo {

/// How the older minigames end. These are raised directly: `EndingSignals::onGameOver()`.
struct EndingSignals {
    /// Every scene controller drops all its listeners as it wakes.
    static inline Signal<> onGameOver;
    /// The death animation is over.
    static inline Signal<> onDelayGameOver;
    /// Carries the obstacle that was hit.
    static inline Signal<Ref<Node>> onCollideObstacle;
    static inline Signal<> resetGame;
};

}  // namespace zibbo
