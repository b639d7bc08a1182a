#pragma once

#include "minigames/frame/GameConfigData.h"
#include "services/ServiceManager.h"
#include "services/config/PieceAvailableData.h"
#include "shop/records/DailyRewardsConfig.h"
#include "shop/records/ShopConfigData.h"

namespace zibbo {

/// Fetches the remote configuration at start-up and keeps it on disk: the caches' key, the version gate and four
/// documents. With `fromCache` a getter finishes at once; it gives null when there is no cache, or a damaged one, which
/// it sets aside.
class RemoteConfigManager : public ServiceManager<RemoteConfigManager> {
public:
    /// Turns the remote text "UTIL" into the caches' key.
    using KeyCallback = std::function<int(const std::string&)>;

    /// A fetch that fails is logged, and leaves everything as the last good one did.
    Task<> Run(KeyCallback callback);
    bool NeedNewVersion() const;
    /// Whether some fetch, in this run or an earlier one, has left all that the getters read, whole. Sets aside what a
    /// getter could not read.
    bool HasCache() const;

    Task<Shared<ShopConfigData>> GetShopConfigData(bool fromCache);
    /// Also stores the season. Throws when there is no cache.
    Task<Shared<GameConfigData>> GetGameConfigData(bool fromCache);
    Task<DailyRewardsConfig> GetDailyRewardsConfig(bool fromCache);
    DailyRewardsConfig GetCachedDailyRewardsConfig() const;
    Task<Shared<PieceAvailableData>> GetPieceAvailableData(bool fromCache);

private:
    void RunByItself() override { Run({}); }
    Task<> FetchUnless(bool fromCache);
    Task<bool> FetchConfigs();
    void GetConfigValues(backend::Texts texts);
    int ComputeUtil(const std::string& text);
    static void ComputeVersion(const std::string& minimum, const std::string& latest);
    static void ComputeShopCategoriesConfig(const backend::Texts& texts, int key);
    static void ComputeGameConfigData(const backend::Texts& texts, int key);
    static void ComputeDailyRewardsConfig(const backend::Texts& texts, int key);
    static void ComputePieceAvailableData(const backend::Texts& texts, int key);

    KeyCallback onUtil;
    /// Whether a fetch in this run has written the documents afresh.
    bool fetched = false;
};

}  // namespace zibbo
