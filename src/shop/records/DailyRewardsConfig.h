#pragma once

#include "services/cloud/DailyRewardsDTO.h"

namespace zibbo {

/// A page that a follow card opens.
struct SocialData {
    std::string id;
    std::string url;
    FIELDS(id, url)

    std::string ToString() const;
};

struct SocialRewardsConfig {
    std::vector<DailyRewardsRewardsDTO> rewards;
    std::vector<SocialData> socialData;
    FIELDS(rewards, socialData)

    std::string ToString() const;
};

/// The remote document "DAILY_REWARDS_CONFIG".
struct DailyRewardsConfig {
    int totalDays = 0;
    std::int64_t secondsPerDay = 0;
    SocialRewardsConfig socialRewards;
    /// The shop's free gem.
    std::vector<DailyRewardsRewardsDTO> shopRewards;
    /// The calendar, by day.
    std::vector<std::vector<DailyRewardsRewardsDTO>> dailyRewards;
    FIELDS(totalDays, secondsPerDay, socialRewards, shopRewards, dailyRewards)

    std::string ToString() const;
};

}  // namespace zibbo
