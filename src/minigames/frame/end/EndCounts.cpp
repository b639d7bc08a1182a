/*
 * Animates the score and the level bar as routines that advance by each frame's time and report
 * through the caller's callbacks. Level runs Fill once for each level gained and, below the top
 * level, once more for the remainder. Both counts finish by setting the exact target, which the
 * frame steps may miss.
 */
#include "minigames/frame/end/EndCounts.h"

#include "engine/ui/Image.h"
#include "minigames/frame/ProgressCalculator.h"

namespace zibbo {

namespace EndCounts {
namespace {

constexpr int TOP_LEVEL = ProgressCalculator::MAX_LEVEL;
constexpr float LEVEL_UP_REST = 1.5F;

Routine Fill(Ref<engine::Slider> bar, float speed, float from, float to) {
    for (float progress = from; progress < to; progress += speed * Time::Delta()) {
        bar->SetValue(progress);
        co_await NextFrame();
    }
    bar->SetValue(to);
}

// In a climb from 3 to 5, level 4 is LastButOne; level 5 is Ordinary unless it is the top.
LevelUp KindOf(int level, int finalLevel) {
    if (level == TOP_LEVEL) {
        return LevelUp::Top;
    }
    return finalLevel - level == 1 ? LevelUp::LastButOne : LevelUp::Ordinary;
}

}  // namespace

Routine Score(int points, int best, std::function<void(int)> show, std::function<void()> onRecord) {
    bool isAnnounced = false;
    for (double counted = 0; counted < points;) {
        counted = std::min<double>(points, counted + points * static_cast<double>(Time::Delta()));
        show(static_cast<int>(counted));
        // With 300 points, a best of 100 and frames of 0.1 s, the count of 120 announces the
        // record.
        if (counted > best && !std::exchange(isAnnounced, true)) {
            onRecord();
        }
        co_await NextFrame();
    }
    show(points);
}

Routine Level(Ref<engine::Slider> bar, float speed, Climb climb, std::function<void(int, LevelUp)> onLevelUp) {
    for (int level = climb.fromLevel + 1; level <= climb.toLevel; ++level) {
        // Only the first fill starts part-way; the exchange leaves 0 for the later ones, the
        // remainder included.
        co_await Fill(bar, speed, std::exchange(climb.fromProgress, 0.0F), 1);
        onLevelUp(level, KindOf(level, climb.toLevel));
        co_await Seconds(LEVEL_UP_REST);
    }
    if (climb.toLevel < TOP_LEVEL) {
        co_await Fill(bar, speed, climb.fromProgress, climb.toProgress);
    }
}

void ShowTopLevel(engine::Slider& bar, const Color& color) {
    bar.node->Find("FillArea/Fill")->Get<Image>()->color = color;
    bar.SetValue(1);
}

}  // namespace EndCounts

}  // namespace zibbo
