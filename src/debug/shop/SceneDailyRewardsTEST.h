#pragma once

#include "core/Game.h"
#include "engine/ui/Button.h"
#include "services/cloud/DailyRewardsDTO.h"

namespace zibbo::test {

/// Opens the calendar, calls its server functions, and makes up a status of its own to be inspected.
class SceneDailyRewardsTEST : public Component {
public:
    Task<> GetDailyRewardsStatus();
    Task<> PostDailyRewards();
    void FillDailyRewards();
    void SaveLocalDailyRewards() {}
    void PrintPlayerId();

protected:
    void OnCreate() override;

private:
    Ref<Button> buttonOpenDailyRewards;
    zibbo::DailyRewardsDTO DailyRewardsDTO;
    int secondsTimeStampNextDay = 0;
    int secondsPerDay = 10;
    FIELDS(buttonOpenDailyRewards, DailyRewardsDTO, secondsTimeStampNextDay, secondsPerDay)
};

}  // namespace zibbo::test
