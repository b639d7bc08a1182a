/*
 * Tries out the daily rewards by hand, logging the cloud's answers or filling a local record with
 * times counted from now.
 */
#include "debug/shop/SceneDailyRewardsTEST.h"

#include "core/signals/UiSignals.h"
#include "engine/storage/Settings.h"
#include "services/cloud/CloudCodeManager.h"

namespace zibbo::test {

COMPONENT(SceneDailyRewardsTEST)
ACTION(SceneDailyRewardsTEST, GetDailyRewardsStatus)
ACTION(SceneDailyRewardsTEST, PostDailyRewards)
ACTION(SceneDailyRewardsTEST, FillDailyRewards)
ACTION(SceneDailyRewardsTEST, SaveLocalDailyRewards)
ACTION(SceneDailyRewardsTEST, PrintPlayerId)

void SceneDailyRewardsTEST::OnCreate() {
    // The button is optional; a scene without one still has the actions.
    if (buttonOpenDailyRewards) {
        buttonOpenDailyRewards->onClick.Add(this, [] { UiSignals::OnShowDailyRewards(); });
    }
}

Task<> SceneDailyRewardsTEST::GetDailyRewardsStatus() {
    Log::Info((co_await CloudCodeManager::Instance->GetDailyRewardsStatus()).ToString());
}

Task<> SceneDailyRewardsTEST::PostDailyRewards() {
    Log::Info((co_await CloudCodeManager::Instance->PostDailyRewards()).ToString());
}

void SceneDailyRewardsTEST::FillDailyRewards() {
    constexpr std::int64_t MILLISECONDS = 1000;
    // Read once, so that both later stamps count from the same moment.
    const std::int64_t now = Calendar::NowMilliseconds();
    // Held in 64 bits, so the sums and the products in milliseconds are too. With -10 here and 60
    // for the day, the window opened 10 s ago and closes in 50: the stamps are now - 10000 and now
    // + 50000.
    const std::int64_t opensIn = secondsTimeStampNextDay;
    const std::int64_t closesIn = opensIn + secondsPerDay;
    DailyRewardsDTO.timeStamp = now;
    DailyRewardsDTO.timeStampNextDay = now + opensIn * MILLISECONDS;
    DailyRewardsDTO.timeStampNextDayEnd = now + closesIn * MILLISECONDS;
    // A moment already past counts as 0 seconds away, so -10 becomes 0, while its stamp above
    // stays in the past.
    DailyRewardsDTO.secondsTillClaimable = std::max<std::int64_t>(opensIn, 0);
    DailyRewardsDTO.secondsTillEndClaimable = std::max<std::int64_t>(closesIn, 0);
    Log::Info(DailyRewardsDTO.ToString());
}

void SceneDailyRewardsTEST::PrintPlayerId() {
    Log::Info(">> PLAYER_ID: " + Settings::GetString("PLAYER_ID"));
}

}  // namespace zibbo::test
