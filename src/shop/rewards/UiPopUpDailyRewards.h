#pragma once

#include "core/popups/UiPopUpBase.h"
#include "shop/rewards/UiPopUpDailyRewardsItem.h"

namespace zibbo {

/// The calendar. The server holds its rules: this shows a status, counts down its waits and sends the claim.
class UiPopUpDailyRewards : public UiPopUpBase {
public:
    void UpdatePanelRewards(const DailyRewardsDTO& status);
    void OnClickReward(const UiPopUpDailyRewardsItem& item);
    Task<> PostDailyRewards();
    void ShowLoading() { SetLoading(true); }
    void HiddeLoading() { SetLoading(false); }
    static Moment GetDateFromMilliseconds(std::int64_t milliseconds) {
        return Moment(std::chrono::milliseconds(milliseconds));
    }

protected:
    void OnEnable() override;
    void OnDisable() override { RemoveTimer(); }

private:
    void SetLoading(bool shown);
    void ShowCachedStatus();
    void PrepareRewardItemCallBack(UiPopUpDailyRewardsItem& item);
    void StartTimer(DailyRewardsDTO status);
    void RemoveTimer();

    Ref<Node> loading, timeText;
    FIELDS_WITH(UiPopUpBase, loading, timeText)

    std::vector<std::vector<DailyRewardsRewardsDTO>> calendar;
    /// The days that are shown as obtained.
    std::vector<DailyRewardsDay> climedList;
    DailyRewardsDay currentAvailable = DailyRewardsDay::NONE;
    bool claiming = false;
};

}  // namespace zibbo
