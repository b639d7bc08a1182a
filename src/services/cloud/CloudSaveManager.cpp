/*
 * Keeps the player's purchases and flags in step between the cloud save, this object and the local
 * settings. A load reads all entries, caches the flags and the reward states, then writes defaults
 * for the entries the cloud lacks. Later purchases change the cached records and save them through
 * SaveUpdatedData, which turns an exception into false. The purchase methods and queries need the
 * load to have filled those records first.
 */
#include "services/cloud/CloudSaveManager.h"

#include "core/utils/TextUtils.h"
#include "services/cloud/CloudCodeManager.h"
#include "services/config/ServiceCache.h"

namespace zibbo {
namespace {

constexpr const char* NO_AD_KEY = "NO_AD_PURCHASE_KEY";
constexpr const char* OLD_USER_KEY = "OLD_USER_UPDATING_APP_PURCHASE";

// An absent key gives an empty optional, which lets callers tell "not stored" from a stored record
// that holds defaults.
template <class Record>
std::optional<Record> Find(const backend::Texts& items, const std::string& key, Format format = Format::PlainJson) {
    const auto item = items.find(key);
    return item == items.end() ? std::nullopt : std::optional(Json::Read<Record>(item->second, format));
}

}  // namespace

COMPONENT(CloudSaveManager)

void CloudSaveManager::RunByItself() {
    Run(ServiceCache::StoredKey());
}

Task<bool> CloudSaveManager::Run(int /*util*/) {
    // With the cache in use, this answers true and the cloud is not asked.
    co_return useCache || co_await LoadAndCacheData();
}

Task<bool> CloudSaveManager::LoadAndCacheData() {
    try {
        const backend::Texts items = co_await Backend().cloudSave.LoadAll();
        // The object may have gone during the load, and the caching below writes to its members.
        if (!IsAlive()) {
            co_return false;
        }
        const Entries missing = CacheFlags(items);
        CacheRewards(items);
        if (!missing.empty()) {
            // The result is not checked: a failed save is logged, the load still succeeds, and the
            // next load finds the same entries missing.
            co_await SaveUpdatedData(missing);
        }
        co_return IsAlive();
    } catch (const std::exception&) {
        Log::CurrentException("CloudSaveManager");
        co_return false;
    }
}

CloudSaveManager::Entries CloudSaveManager::CacheFlags(const backend::Texts& items) {
    m_AdPurchaseData = Find<AdPurchase>(items, AD_PURCHASE_KEY).value_or(AdPurchase());
    noAdPurchase = Find<NoAdPurchase>(items, NO_AD_KEY).value_or(NoAdPurchase());
    // With no entry in the cloud, the local no-advert setting is left as it is, and not
    // overwritten with the default.
    if (items.contains(NO_AD_KEY)) {
        GameManager::SetNoAds(noAdPurchase->noAdPurchase);
    }
    oldUserPurchase = Find<OldUserPurchase>(items, OLD_USER_KEY).value_or(OldUserPurchase());
    if (oldUserPurchase->claimed) {
        GameManager::SetIsOldUserUpdatingApp();
    }
    Entries missing{{AD_PURCHASE_KEY, R"({ "purchaseIds": [] })"},
                    {NO_AD_KEY, R"({ "noAdPurchase": false })"},
                    {OLD_USER_KEY, R"({ "claimed": false })"}};
    // Keeps the defaults only for absent keys: if the cloud holds just the no-advert entry, the
    // other two are returned for saving.
    std::erase_if(missing, [&](const auto& entry) { return items.contains(entry.first); });
    return missing;
}

void CloudSaveManager::CacheRewards(const backend::Texts& items) {
    CloudCodeManager& cloudCode = *CloudCodeManager::Instance;
    // An absent daily entry leaves the cached status untouched. The social list below differs:
    // when absent, it is replaced by an empty one.
    if (const auto status = Find<DailyRewardsDTO>(items, "DAILY_REWARDS_STATUS")) {
        cloudCode.SetCachedDailyRewardsStatus(*status);
    }
    if (const auto status = Find<DailyRewardsDTO>(items, "DAILY_REWARDS_SHOP")) {
        cloudCode.SetCachedDailyRewardsShopStatus(*status);
    }
    const auto social = Find<SocialRewardsDTO>(items, SOCIAL_REWARDS_STATUS, Format::GeneralJson);
    cloudCode.SetCachedSocialRewardsShopStatus(social.value_or(SocialRewardsDTO()).rewarded);
}

Task<bool> CloudSaveManager::SaveUpdatedData(Entries data) {
    try {
        co_await Backend().cloudSave.Save(std::move(data));
        co_return true;
    } catch (const std::exception&) {
        Log::CurrentException("CloudSaveManager");
        co_return false;
    }
}

Task<bool> CloudSaveManager::SaveAdPurchased(std::string label) {
    // IsAdPurchased converts its label in the same way, so the two match whatever the case of the
    // letters.
    m_AdPurchaseData.value().purchaseIds.push_back(TextUtils::ToUpper(label));
    co_return co_await SaveUpdatedData({{AD_PURCHASE_KEY, ToValue(*m_AdPurchaseData)}});
}

Task<bool> CloudSaveManager::BuyRealAdPurchased() {
    if (noAdPurchase.value().noAdPurchase) {
        co_return true;
    }
    const bool saved = co_await SaveUpdatedData({{NO_AD_KEY, R"({ "noAdPurchase": true })"}});
    // Both flags follow the result of the save, so a failed one leaves the player with adverts and
    // the purchase can be tried again.
    noAdPurchase->noAdPurchase = saved;
    GameManager::SetNoAds(saved);
    co_return saved;
}

Task<bool> CloudSaveManager::SetIsOldUserUpdatingApp() {
    if (oldUserPurchase.value().claimed) {
        co_return true;
    }
    oldUserPurchase->claimed = co_await SaveUpdatedData({{OLD_USER_KEY, R"({ "claimed": true })"}});
    // The game is told only after the cloud has accepted the claim; a later call then returns
    // early without saving again.
    if (oldUserPurchase->claimed) {
        GameManager::SetIsOldUserUpdatingApp();
    }
    co_return oldUserPurchase->claimed;
}

bool CloudSaveManager::IsNoAd() const {
    // The cloud record and the local setting must agree; either one being false keeps the adverts
    // on.
    return noAdPurchase.value().noAdPurchase && GameManager::GetNoAds();
}

bool CloudSaveManager::IsAdPurchased(const std::string& label) const {
    return std::ranges::count(m_AdPurchaseData.value().purchaseIds, TextUtils::ToUpper(label)) > 0;
}

std::vector<std::string> CloudSaveManager::GetCachedSocialRewards() const {
    return Json::Read<SocialRewardsDTO>(Settings::GetString(SOCIAL_REWARDS_STATUS, "{}"), Format::PlainJson).rewarded;
}

}  // namespace zibbo
