#pragma once

#include "core/Game.h"

namespace zibbo {

enum class DailyRewardsDay { NONE = -1, Day_1, Day_2, Day_3, Day_4, Day_5, Day_6, Day_7 };

/// So many of one currency.
struct DailyRewardsRewardsDTO {
    std::string id;
    int quantity = 0;
    FIELDS(id, quantity)

    std::string ToString() const;
};

/// The server's answer about a timed reward. Time stamps are Unix milliseconds.
struct DailyRewardsDTO {
    /// The day that the next claim grants.
    DailyRewardsDay rewardId = DailyRewardsDay::Day_1;
    std::int64_t timeStamp = 0;
    std::int64_t timeStampNextDay = 0;
    std::int64_t timeStampNextDayEnd = 0;
    std::int64_t secondsTillClaimable = 0;
    std::int64_t secondsTillEndClaimable = 0;
    /// What the last claim granted; empty for one that came too early.
    std::vector<DailyRewardsRewardsDTO> rewards;
    /// "yes" when the call failed, and otherwise empty.
    std::string error;
    FIELDS(rewardId, timeStamp, timeStampNextDay, timeStampNextDayEnd, secondsTillClaimable, secondsTillEndClaimable,
           rewards, error)

    /// Brings the countdowns up to now, and goes back to the first day when the window has closed.
    DailyRewardsDTO CalculateInitalState();
    static std::int64_t GetNowMiliseconds() { return Calendar::NowMilliseconds(); }
    std::string ToString() const;
};

struct SocialRewardsDTO {
    std::vector<std::string> rewarded;
    FIELDS(rewarded)

    std::string ToString() const;
};

}  // namespace zibbo
