#pragma once

#include "core/Game.h"
#include "engine/ui/Slider.h"

namespace zibbo {

/// The counting that both end panels do.
namespace EndCounts {

/// How a level-up is greeted. `LastButOne` is the one that leaves a single level to go.
enum class LevelUp { Ordinary, LastButOne, Top };

struct Climb {
    int fromLevel = 0;
    int toLevel = 0;
    float fromProgress = 0;
    float toProgress = 0;
};

/// Counts from 0 to the score in a second. `onRecord` comes once, as the count passes a lower `best`.
Routine Score(int points, int best, std::function<void(int)> show, std::function<void()> onRecord);
/// Fills the bar through every level gained, resting at each. `speed` is bars a second.
Routine Level(Ref<engine::Slider> bar, float speed, Climb climb, std::function<void(int, LevelUp)> onLevelUp);
/// A full bar, in the colour of the top level.
void ShowTopLevel(engine::Slider& bar, const Color& color);

}  // namespace EndCounts

}  // namespace zibbo
