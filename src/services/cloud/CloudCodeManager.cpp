/*
 * Sends reward requests to server functions and keeps the answers in the stored settings. The
 * daily requests go through Call, which caches a good answer under the function's own name, where
 * the getters find it later. The social request takes the same path without the caching, and its
 * list is written separately.
 */
#include "services/cloud/CloudCodeManager.h"

#include "engine/storage/Settings.h"

namespace zibbo {
namespace {

// A key that was never stored reads as "{}", which gives a record with its default values.
DailyRewardsDTO Cached(const std::string& key) {
    return Json::Read<DailyRewardsDTO>(Settings::GetString(key, "{}"), Format::PlainJson);
}

void Cache(const std::string& key, const DailyRewardsDTO& status) {
    Settings::SetString(key, Json::Write(status, Format::PlainJson));
}

// The arguments are taken by value because the coroutine goes on after the caller's temporaries
// are gone.
Task<DailyRewardsDTO> Call(std::string function, backend::Texts arguments) {
    try {
        const auto answer = Json::Read<DailyRewardsDTO>(co_await Backend().functions.Call(function, arguments));
        // The social key holds a list of rewarded pages, so a daily answer written there would
        // replace it with a record of another shape.
        if (function != CloudCodeManager::SOCIAL_REWARDS_SHOP) {
            Cache(function, answer);
        }
        co_return answer;
    } catch (const std::exception& error) {
        Log::Error("[CloudCodeManager] {}: {}", function, error.what());
        // The cache is not written on this path, so the last good answer stays available.
        co_return DailyRewardsDTO{.error = "yes"};
    }
}

}  // namespace

COMPONENT(CloudCodeManager)

Task<> CloudCodeManager::Run() {
    if (!useCache) {
        co_await WaitForSignIn();
    }
}

Task<DailyRewardsDTO> CloudCodeManager::GetDailyRewardsStatus() {
    return Call(DAILY_REWARDS_STATUS, {{"action", "get"}});
}

Task<DailyRewardsDTO> CloudCodeManager::PostDailyRewards() {
    // Shares its function name with the status request, so the answer also replaces the cached
    // status.
    return Call(DAILY_REWARDS_STATUS, {{"action", "post"}});
}

Task<DailyRewardsDTO> CloudCodeManager::PostDailyRewardsShop() {
    return Call(DAILY_REWARDS_SHOP, {{"action", "post"}});
}

Task<DailyRewardsDTO> CloudCodeManager::PostSocialRewardsShop(std::string socialId) {
    return Call(SOCIAL_REWARDS_SHOP, {{"action", "post"}, {"socialId", std::move(socialId)}});
}

DailyRewardsDTO CloudCodeManager::GetCachedDailyRewardsStatus() const {
    return Cached(DAILY_REWARDS_STATUS);
}

void CloudCodeManager::SetCachedDailyRewardsStatus(const DailyRewardsDTO& data) {
    Cache(DAILY_REWARDS_STATUS, data);
}

DailyRewardsDTO CloudCodeManager::GetCachedDailyRewardsShop() const {
    return Cached(DAILY_REWARDS_SHOP);
}

void CloudCodeManager::SetCachedDailyRewardsShopStatus(const DailyRewardsDTO& data) {
    Cache(DAILY_REWARDS_SHOP, data);
}

std::vector<std::string> CloudCodeManager::GetCachedSocialRewardsShop() const {
    return Json::Read<SocialRewardsDTO>(Settings::GetString(SOCIAL_REWARDS_SHOP, "{}")).rewarded;
}

void CloudCodeManager::SetCachedSocialRewardsShopStatus(const std::vector<std::string>& data) {
    Settings::SetString(SOCIAL_REWARDS_SHOP, Json::Write(SocialRewardsDTO{data}));
}

}  // namespace zibbo
