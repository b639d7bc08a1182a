/*
 * Brings a timed reward's countdowns and day up to the present moment, and renders the reward
 * records as text.
 */
#include "services/cloud/DailyRewardsDTO.h"

#include "core/extensions/ArrayExtensions.h"

namespace zibbo {

std::string DailyRewardsRewardsDTO::ToString() const {
    return fmt::format("({}::{})", id, quantity);
}

DailyRewardsDTO DailyRewardsDTO::CalculateInitalState() {
    constexpr std::int64_t SECOND = 1000;
    const std::int64_t now = GetNowMiliseconds();
    // Time stamps that have passed give 0 rather than a negative count. The division drops the
    // remainder: 1,999 ms left gives 1, and 999 ms gives 0 although the moment has not come yet.
    secondsTillClaimable = std::max<std::int64_t>(0, timeStampNextDay - now) / SECOND;
    secondsTillEndClaimable = std::max<std::int64_t>(0, timeStampNextDayEnd - now) / SECOND;
    // Compares the stamps themselves, since a countdown of 0 can still hide part of a second. At
    // exactly the end stamp the window still counts as open.
    if (timeStampNextDayEnd < now) {
        rewardId = DailyRewardsDay::Day_1;
        timeStamp = now;
    }
    return *this;
}

std::string DailyRewardsDTO::ToString() const {
    return fmt::format(
        "[DailyRewardsDTO] Result: \n  timeStamp: {}\n  timeStampNextDay: {}\n  timeStampNextDayEnd: {}\n"
        "  secondsTillClaimable: {}\n  secondsTillEndClaimable: {}\n  rewardId: {}\n  rewards: {}\n  error: {}",
        timeStamp, timeStampNextDay, timeStampNextDayEnd, secondsTillClaimable, secondsTillEndClaimable,
        EnumName(rewardId), ArrayExtensions::ToPrint(rewards, &DailyRewardsRewardsDTO::ToString, ", \n"), error);
}

std::string SocialRewardsDTO::ToString() const {
    return "[SocialRewardsDTO] Result: \n  rewarded: " + ArrayExtensions::ToPrint(rewarded, ", \n");
}

}  // namespace zibbo
