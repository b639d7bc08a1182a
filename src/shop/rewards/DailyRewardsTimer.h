#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// Counts down once a second, then removes itself and calls back.
class DailyRewardsTimer : public Component {
public:
    /// The text's node may be empty.
    void Init(const Ref<Node>& timeTextGo, std::int64_t secondsToWait, std::function<void()> callback);
    /// "05h 03m 09s".
    static std::string FormatTimeHHMMSS(std::int64_t seconds);

private:
    void Tick();
    void ShowTime();

    std::int64_t seconds = 0;
    Ref<Text> timeText;
    std::function<void()> onComplete;
};

}  // namespace zibbo
