/*
 * Runs the countdown: Init shows the first value and starts a tick each second, and the tick after
 * zero ends it.
 */
#include "shop/rewards/DailyRewardsTimer.h"

namespace zibbo {

COMPONENT(DailyRewardsTimer)

void DailyRewardsTimer::Init(const Ref<Node>& timeTextGo, std::int64_t secondsToWait, std::function<void()> callback) {
    seconds = secondsToWait;
    onComplete = std::move(callback);
    timeText = timeTextGo ? timeTextGo->Get<Text>() : Ref<Text>();
    ShowTime();
    CallRepeating(1, 1, &DailyRewardsTimer::Tick);
}

// Hours are not wrapped into days: 90000 seconds give "25h 00m 00s".
std::string DailyRewardsTimer::FormatTimeHHMMSS(std::int64_t seconds) {
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    return fmt::format("{:02}h {:02}m {:02}s", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void DailyRewardsTimer::Tick() {
    if (seconds > 0) {
        --seconds;
        ShowTime();
        return;
    }
    // Moved out first, because onComplete goes with the timer. The timer is removed before the
    // call, so the callback can add a new one to the same node.
    const std::function<void()> callback = std::move(onComplete);
    DestroyImmediate(this);
    callback();
}

void DailyRewardsTimer::ShowTime() {
    if (timeText) {
        timeText->SetText(FormatTimeHHMMSS(seconds));
    }
}

}  // namespace zibbo
