#pragma once

#include "shop/records/DailyRewardsConfig.h"

namespace zibbo {

/// Opens a social page, waits for the player to come back, notes the page as claimed and removes itself.
class SocialRewardProcesor : public Component {
public:
    Task<> ProcessReward(std::string socialId, DailyRewardsConfig dailyRewardsConfig);
    void AfterBackGame(bool pauseStatus);

protected:
    void OnAppFocus(bool focused) override { AfterBackGame(!focused); }
    void OnAppPause(bool paused) override { AfterBackGame(paused); }
    void OnDestroy() override { AfterBackGame(false); }

private:
    CompletionSource<> taskCompleteSocial;
    bool leftGame = false;
};

}  // namespace zibbo
