/*
 * Formats the reward records as readable multi-line text, with nested lists written as JSON.
 * DailyRewardsConfig leaves out socialRewards and shopRewards, so two documents that differ only
 * there print the same.
 */
#include "shop/records/DailyRewardsConfig.h"

namespace zibbo {

std::string SocialData::ToString() const {
    return fmt::format("Id: {}\nUrl: {}\n", id, url);
}

std::string SocialRewardsConfig::ToString() const {
    return fmt::format("[SocialRewardsConfig] SocialData: {}\nRewards: {}\n", Json::Write(socialData),
                       Json::Write(rewards));
}

std::string DailyRewardsConfig::ToString() const {
    return fmt::format("[DailyRewardsConfig] TotalDays: {}\nSecondsPerDay: {}\nDailyRewardsRewardsListDTO: {}\n",
                       totalDays, secondsPerDay, Json::Write(dailyRewards));
}

}  // namespace zibbo
