#pragma once

#include "services/ServiceManager.h"

namespace zibbo {

/// The upper-cased labels of the pieces that were unlocked by an advert.
struct AdPurchase {
    std::vector<std::string> purchaseIds;
    FIELDS(purchaseIds)
};

struct NoAdPurchase {
    bool noAdPurchase = false;
    FIELDS(noAdPurchase)
};

struct OldUserPurchase {
    bool claimed = false;
    FIELDS(claimed)
};

/// The flags that follow the player from device to device. They can be read only after a load that worked. A write
/// that fails is logged, and answers false.
class CloudSaveManager : public ServiceManager<CloudSaveManager> {
public:
    static constexpr const char* AD_PURCHASE_KEY = "AD_PURCHASE";
    static constexpr const char* SOCIAL_REWARDS_STATUS = "SOCIAL_REWARDS_STATUS";

    /// False when the load failed.
    Task<bool> Run(int util);

    /// The piece stays unlocked for this run even when the write fails.
    Task<bool> SaveAdPurchased(std::string label);
    Task<bool> BuyRealAdPurchased();
    Task<bool> SetIsOldUserUpdatingApp();

    bool IsNoAd() const;
    bool IsAdPurchased(const std::string& label) const;
    std::vector<std::string> GetCachedSocialRewards() const;

private:
    using Entries = std::map<std::string, Value>;

    void RunByItself() override;
    Task<bool> LoadAndCacheData();
    /// Returns the defaults of the flags that the cloud lacks.
    Entries CacheFlags(const backend::Texts& items);
    static void CacheRewards(const backend::Texts& items);
    static Task<bool> SaveUpdatedData(Entries data);

    std::optional<AdPurchase> m_AdPurchaseData;
    std::optional<NoAdPurchase> noAdPurchase;
    std::optional<OldUserPurchase> oldUserPurchase;
};

}  // namespace zibbo
