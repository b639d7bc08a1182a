/*
 * Shows the reward calendar and sends the claim of the open day. Each status, whether cached,
 * answered by the server or worked out by StartTimer, goes through UpdatePanelRewards, which
 * redraws the days and starts the next countdown. A click leads through an advert to
 * PostDailyRewards, and claiming blocks further clicks until the answer is in.
 */
#include "shop/rewards/UiPopUpDailyRewards.h"

#include "services/adverts/SignalsAd.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/cloud/CloudCodeManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/notifications/GameNotificationsManager.h"
#include "shop/currency/PrintDailyRewards.h"
#include "shop/rewards/DailyRewardsTimer.h"

namespace zibbo {

COMPONENT(UiPopUpDailyRewards)
ACTION(UiPopUpBase, Enable)

void UiPopUpDailyRewards::OnEnable() {
    // A claim can outlive the closing of the popup, so one still under way shows its loading sign
    // again.
    SetLoading(claiming);
    // Comes before the status, because the days are drawn from it.
    calendar = RemoteConfigManager::Instance->GetCachedDailyRewardsConfig().dailyRewards;
    ShowCachedStatus();
}

void UiPopUpDailyRewards::SetLoading(bool shown) {
    if (loading) {
        loading->SetActive(shown);
    }
}

void UiPopUpDailyRewards::ShowCachedStatus() {
    UpdatePanelRewards(CloudCodeManager::Instance->GetCachedDailyRewardsStatus().CalculateInitalState());
}

void UiPopUpDailyRewards::UpdatePanelRewards(const DailyRewardsDTO& status) {
    const bool waiting = status.secondsTillClaimable > 0;
    currentAvailable = waiting ? DailyRewardsDay::NONE : status.rewardId;
    // Only the last day's claim leaves the player waiting for the first.
    const bool weekDone = waiting && status.rewardId == DailyRewardsDay::Day_1;
    timeText->SetActive(waiting);
    climedList.clear();
    // A rewardId of value 3 marks days 0, 1 and 2; with weekDone, a calendar of seven days is
    // marked whole, 0 to 6.
    for (int day = 0; day < (weekDone ? static_cast<int>(calendar.size()) : static_cast<int>(status.rewardId)); ++day) {
        climedList.push_back(static_cast<DailyRewardsDay>(day));
    }
    StartTimer(status);
    for (const auto& item : node->GetAllInChildren<UiPopUpDailyRewardsItem>(true)) {
        PrepareRewardItemCallBack(*item);
    }
}

void UiPopUpDailyRewards::PrepareRewardItemCallBack(UiPopUpDailyRewardsItem& item) {
    const DailyRewardsDay day = item.DailyRewardsDay();
    item.Init(std::bind_front(&UiPopUpDailyRewards::OnClickReward, this), calendar.at(static_cast<size_t>(day)),
              std::ranges::count(climedList, day) > 0, day == currentAvailable);
}

void UiPopUpDailyRewards::StartTimer(DailyRewardsDTO status) {
    const std::int64_t wait = status.secondsTillClaimable;
    const std::int64_t window = status.secondsTillEndClaimable;
    if (wait <= 0 && window <= 0) {
        RemoveTimer();
    } else if (IsEnable() && !node->Get<DailyRewardsTimer>()) {
        // With a wait of 100 and a window of 300, the text counts down 100 s, then the same day is
        // open for 200 s under a timer without text, and after that Day_1 is offered. A wait equal
        // to the window leaves no time to claim, so Day_1 follows directly.
        const bool opens = wait > 0 && wait != window;
        status.secondsTillClaimable = 0;
        status.secondsTillEndClaimable = opens ? window - wait : 0;
        status.rewardId = opens ? status.rewardId : DailyRewardsDay::Day_1;
        node->Add<DailyRewardsTimer>()->Init(opens ? timeText : Ref<Node>(), opens ? wait : window,
                                             [this, status] { UpdatePanelRewards(status); });
    }
}

// Immediate, because StartTimer may follow at once and leaves a timer that it finds in place.
void UiPopUpDailyRewards::RemoveTimer() {
    DestroyImmediate(node->Get<DailyRewardsTimer>());
}

void UiPopUpDailyRewards::OnClickReward(const UiPopUpDailyRewardsItem& item) {
    if (claiming || item.DailyRewardsDay() != currentAvailable) {
        return;
    }
    // Set before the advert, so that a second click is ignored while its callback is pending.
    claiming = true;
    SignalsAd::OnTryShowIntersitialAd(
        "Daily_Rewards", [self = Ref(this), day = item.DailyRewardsDay()](AdManager::Status) {
            if (self) {
                self->PostDailyRewards();
                AnalitycsManager::SendFreeReward({FreeRewardType::DAILY_REWARD, EnumName(day)});
                GameNotificationsManager::ScheduleNotification(LocalNotificationTriggerAction::COLLECT_DAILY_REWARD);
            }
        });
}

Task<> UiPopUpDailyRewards::PostDailyRewards() {
    ShowLoading();
    const DailyRewardsDTO status = co_await CloudCodeManager::Instance->PostDailyRewards();
    claiming = false;
    // Comes before the IsAlive check, so the rewards are processed even when the popup has gone.
    PrintDailyRewards::ProcessDailyRewards(status, -1);
    if (!IsAlive()) {
        co_return;
    }
    HiddeLoading();
    RemoveTimer();
    if (status.error.empty()) {
        UpdatePanelRewards(status);
    } else {
        ShowCachedStatus();
    }
}

}  // namespace zibbo
