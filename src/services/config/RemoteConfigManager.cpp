/*
 * Fetches texts from the backend once the player has signed in, stores them on disk, and serves
 * typed records read back from there. A fetch settles the files' key first, then the version
 * flags, and then writes the documents with that key. The getters parse the file at every call and
 * hold no record in memory, so a getter that skips the fetch, or whose fetch failed, answers from
 * whatever file is there. The version flags live in the settings, where they outlast the run.
 */
#include "services/config/RemoteConfigManager.h"

#include "engine/app/Application.h"
#include "services/config/ServiceCache.h"
#include "services/config/Version.h"

namespace zibbo {
namespace {

// Ties a document's key in the fetched texts to the file that keeps it, so that writer and readers
// share one pair of names.
struct Document {
    const char* key;
    const char* fileName;
    /// What it holds, for the log.
    const char* what;
};

constexpr Document SHOP{"SHOP_CONFIG", "U0hPUF9EQVRB", "the shop's catalogue"};
constexpr Document GAME{"GAME_CONFIG", "R0FNRV9DT05GSUdfREFUQQ==", "the rules for levels, coins and adverts"};
constexpr Document DAILY_REWARDS{"DAILY_REWARDS_CONFIG", "REFJTFlfUkVXQVJEU19DT05GSUc=", "the daily rewards"};
constexpr Document CREATOR{"CREATOR_CONFIG", "Q1JFQVRPUl9DT05GSUc=", "the creator's list of pieces"};

constexpr const char* CLIENT_VERSION_MIN = "CLIENT_VERSION_MIN";
constexpr const char* CLIENT_VERSION_LATEST = "CLIENT_VERSION_LATEST";
constexpr const char* NEED_NEW_VERSION = "NEED_NEW_VERSION";
constexpr const char* IS_NEW_VERSION_AVAILABLE = "IS_NEW_VERSION_AVAILABLE";

void Cache(const Document& document, const backend::Texts& texts, int key) {
    // A document that the answer lacks is stored as an empty object, which replaces the copy of an
    // earlier fetch.
    const std::string json = texts.contains(document.key) ? texts.at(document.key) : "{}";
    ServiceCache::Open(document.fileName).SaveWithKey(json, key);
}

}  // namespace

COMPONENT(RemoteConfigManager)

Task<> RemoteConfigManager::Run(KeyCallback callback) {
    if (useCache) {
        co_return;
    }
    // Kept before the wait, because the fetch that follows it hands the callback to ComputeUtil.
    onUtil = std::move(callback);
    co_await WaitForSignIn();
    // The manager may have been destroyed while it waited for the sign-in.
    if (IsAlive()) {
        co_await FetchConfigs();
    }
}

bool RemoteConfigManager::NeedNewVersion() const {
    // The presence of the setting is the flag, not its value; ComputeVersion deletes it to clear
    // it.
    return Settings::Has(NEED_NEW_VERSION);
}

bool RemoteConfigManager::HasCache() const {
    // A fetch in this run has just written the files, so they need not be parsed again.
    if (fetched) {
        return true;
    }
    if (!Settings::Has(ServiceCache::UTIL)) {
        return false;  // Without their key, the files cannot be told from damaged ones.
    }
    // Each is read, so that a damaged one counts as missing and is set aside, rather than failing the screen that
    // reads it later.
    const std::array found{
        ServiceCache::Read<ShopConfigData>(SHOP.fileName, SHOP.what) != nullptr,
        ServiceCache::Read<GameConfigData>(GAME.fileName, GAME.what) != nullptr,
        ServiceCache::Read<DailyRewardsConfig, SaveEncriptJSONNewton>(DAILY_REWARDS.fileName, DAILY_REWARDS.what) !=
            nullptr,
        ServiceCache::Read<PieceAvailableData>(CREATOR.fileName, CREATOR.what) != nullptr,
    };
    // The array has run every read by now. Joining the reads with && would stop at the first
    // missing file and leave a damaged later one in place.
    return std::ranges::all_of(found, std::identity());
}

Task<Shared<ShopConfigData>> RemoteConfigManager::GetShopConfigData(bool fromCache) {
    co_await FetchUnless(fromCache);
    co_return ServiceCache::Read<ShopConfigData>(SHOP.fileName, SHOP.what);
}

Task<Shared<GameConfigData>> RemoteConfigManager::GetGameConfigData(bool fromCache) {
    co_await FetchUnless(fromCache);
    const auto config = ServiceCache::Read<GameConfigData>(GAME.fileName, GAME.what);
    // Here a missing or damaged file is an error, whereas the shop's and the creator's getters
    // pass the null on.
    if (!config) {
        throw std::runtime_error("The game's configuration has never been fetched");
    }
    GameManager::SetEventBackground(static_cast<int>(config->eventBackgroundType));
    co_return config;
}

Task<DailyRewardsConfig> RemoteConfigManager::GetDailyRewardsConfig(bool fromCache) {
    co_await FetchUnless(fromCache);
    co_return GetCachedDailyRewardsConfig();
}

DailyRewardsConfig RemoteConfigManager::GetCachedDailyRewardsConfig() const {
    const auto config =
        ServiceCache::Read<DailyRewardsConfig, SaveEncriptJSONNewton>(DAILY_REWARDS.fileName, DAILY_REWARDS.what);
    // Without a readable file the caller gets a default record, so it has no null to check for.
    return config ? *config : DailyRewardsConfig();
}

Task<Shared<PieceAvailableData>> RemoteConfigManager::GetPieceAvailableData(bool fromCache) {
    co_await FetchUnless(fromCache);
    co_return ServiceCache::Read<PieceAvailableData>(CREATOR.fileName, CREATOR.what);
}

Task<> RemoteConfigManager::FetchUnless(bool fromCache) {
    if (!fromCache) {
        // The result is dropped on purpose: after a failed fetch the getter still goes on to read
        // the file.
        co_await FetchConfigs();
    }
}

Task<bool> RemoteConfigManager::FetchConfigs() {
    backend::Texts texts;
    try {
        texts = co_await Backend().remoteConfig.Fetch();
    } catch (const std::exception&) {
        Log::CurrentException("RemoteConfigManager");
        co_return false;
    }
    // The manager may be gone by the time the answer arrives; then nothing is stored, and the
    // result is false.
    if (IsAlive()) {
        GetConfigValues(std::move(texts));
        // Set only after everything is written, so an exception on the way leaves HasCache
        // checking the files themselves.
        fetched = true;
    }
    co_return IsAlive();
}

void RemoteConfigManager::GetConfigValues(backend::Texts texts) {
    // The key comes first, since the documents below are written with it. Indexing gives an empty
    // text for a name that the answer lacks, which is why the texts are taken by value.
    const int key = ComputeUtil(texts[ServiceCache::UTIL]);
    ComputeVersion(texts[CLIENT_VERSION_MIN], texts[CLIENT_VERSION_LATEST]);
    ComputeShopCategoriesConfig(texts, key);
    ComputeGameConfigData(texts, key);
    ComputeDailyRewardsConfig(texts, key);
    ComputePieceAvailableData(texts, key);
}

void RemoteConfigManager::ComputeShopCategoriesConfig(const backend::Texts& texts, int key) {
    Cache(SHOP, texts, key);
}

void RemoteConfigManager::ComputeGameConfigData(const backend::Texts& texts, int key) {
    Cache(GAME, texts, key);
}

void RemoteConfigManager::ComputeDailyRewardsConfig(const backend::Texts& texts, int key) {
    Cache(DAILY_REWARDS, texts, key);
}

void RemoteConfigManager::ComputePieceAvailableData(const backend::Texts& texts, int key) {
    Cache(CREATOR, texts, key);
}

int RemoteConfigManager::ComputeUtil(const std::string& text) {
    // A later fetch keeps the key, since the economy's caches are written with it too.
    const int key = onUtil ? std::exchange(onUtil, nullptr)(text) : Settings::GetInt(ServiceCache::UTIL, -1);
    // The callback is emptied as it is called, so it runs for one fetch at most. With no callback
    // the stored key is written back, or -1 when none was ever stored.
    Settings::SetInt(ServiceCache::UTIL, key);
    return key;
}

void RemoteConfigManager::ComputeVersion(const std::string& minimum, const std::string& latest) {
    Settings::SetString(CLIENT_VERSION_MIN, minimum);
    Settings::SetString(CLIENT_VERSION_LATEST, latest);
    // Both flags are cleared first, so that a verdict from an earlier fetch does not outlive an
    // update of the app.
    Settings::Delete(NEED_NEW_VERSION);
    Settings::Delete(IS_NEW_VERSION_AVAILABLE);
    const Version app = ParseVersion(Application::Version());
    // A missing bound counts as an app that is too old. This has to come before the parsing,
    // because ParseVersion throws on an empty text.
    if (minimum.empty() || latest.empty()) {
        Settings::SetInt(NEED_NEW_VERSION, 1);
        return;
    }
    const Version oldest = ParseVersion(minimum);
    const Version newest = ParseVersion(latest);
    // With bounds 1.2 and 1.10, app 1.1 needs a new version, app 1.4 merely has one available, and
    // app 1.10 sets neither flag.
    if (app < oldest) {
        Settings::SetInt(NEED_NEW_VERSION, 1);
    } else if (app < newest) {
        Settings::SetInt(IS_NEW_VERSION_AVAILABLE, 1);
    }
}

}  // namespace zibbo
