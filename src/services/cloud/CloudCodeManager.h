#pragma once

#include "services/ServiceManager.h"
#include "services/cloud/DailyRewardsDTO.h"

namespace zibbo {

/// Calls the server functions that grant the free rewards, and keeps their last answers for the countdowns. A call
/// never throws: a failed one is logged, and answers with `error` set.
class CloudCodeManager : public ServiceManager<CloudCodeManager> {
public:
    /// Each is the name of a server function and the key of a stored setting.
    static constexpr const char* DAILY_REWARDS_STATUS = "DailyRewardsStatus";
    static constexpr const char* DAILY_REWARDS_SHOP = "DailyRewardsShop";
    static constexpr const char* SOCIAL_REWARDS_SHOP = "SocialRewardsShop";

    Task<> Run();

    Task<DailyRewardsDTO> GetDailyRewardsStatus();
    Task<DailyRewardsDTO> PostDailyRewards();
    Task<DailyRewardsDTO> PostShopRewards() { return PostDailyRewards(); }
    Task<DailyRewardsDTO> PostDailyRewardsShop();
    /// Caches nothing: the caller notes the page once it has been visited.
    Task<DailyRewardsDTO> PostSocialRewardsShop(std::string socialId);

    DailyRewardsDTO GetCachedDailyRewardsStatus() const;
    void SetCachedDailyRewardsStatus(const DailyRewardsDTO& data);
    DailyRewardsDTO GetCachedDailyRewardsShop() const;
    void SetCachedDailyRewardsShopStatus(const DailyRewardsDTO& data);
    std::vector<std::string> GetCachedSocialRewardsShop() const;
    void SetCachedSocialRewardsShopStatus(const std::vector<std::string>& data);

private:
    void RunByItself() override { Run(); }
};

}  // namespace zibbo
