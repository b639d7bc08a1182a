/*
 * Holds the reward settings of the calendar, the shop and the social pages as plain records with
 * read-only accessors.
 */
#pragma once

#include "services/cloud/DailyRewardsDTO.h"

namespace zibbo {

/// A page that a follow card opens.
struct SocialData {
    // ProcessReward looks a page up by this id and takes the first match.
    std::string id;
    std::string url;
    FIELDS(id, url)

    const auto& Id() const { return id; }
    const auto& Url() const { return url; }

    std::string ToString() const;
};

struct SocialRewardsConfig {
    std::vector<DailyRewardsRewardsDTO> rewards;
    // Qualified because the accessor SocialData() below hides the type's name inside this struct.
    std::vector<zibbo::SocialData> socialData;
    FIELDS(rewards, socialData)

    const auto& Rewards() const { return rewards; }
    const auto& SocialData() const { return socialData; }

    std::string ToString() const;
};

/// The remote document "DAILY_REWARDS_CONFIG".
struct DailyRewardsConfig {
    // The calendar popup does not read this: its number of days is the size of dailyRewards.
    int totalDays = 0;
    std::int64_t secondsPerDay = 0;
    SocialRewardsConfig socialRewards;
    /// The shop's free gem.
    std::vector<DailyRewardsRewardsDTO> shopRewards;
    /// The calendar, by day.
    std::vector<std::vector<DailyRewardsRewardsDTO>> dailyRewards;
    FIELDS(totalDays, secondsPerDay, socialRewards, shopRewards, dailyRewards)

    const auto& TotalDays() const { return totalDays; }
    const auto& SecondsPerDay() const { return secondsPerDay; }
    const auto& SocialRewards() const { return socialRewards; }
    const auto& ShopRewards() const { return shopRewards; }
    const auto& DailyRewards() const { return dailyRewards; }

    std::string ToString() const;
};

}  // namespace zibbo
