/*
 * Copies the economy's balances, inventory and purchases to this device, and buys against those
 * copies. Run fetches them in turn, and the cache getters read back what was stored. A virtual
 * purchase is checked against the cached price and balance before the economy is asked, and the
 * copies are adjusted afterwards; a store purchase only hands its receipt over for redemption. The
 * inventory exists twice, as a file and as playerInventoryListData, and IsInInventory looks only
 * at the latter.
 */
#include "services/economy/EconomyManager.h"

#include <limits>

#include "core/AppDevelopFlag.h"
#include "core/extensions/ArrayExtensions.h"
#include "core/utils/TextUtils.h"
#include "engine/storage/Files.h"
#include "services/config/ServiceCache.h"
#include "services/economy/Utils.h"
#include "shop/currency/BalanceCurrency.h"

namespace zibbo {
namespace {

using ArrayExtensions::Map;
using backend::Amount;
using backend::Page;

constexpr int PAGE_SIZE = 100;
/// What the two caches hold, for the log.
constexpr const char* PRICES = "the shop's prices";
constexpr const char* BOUGHT = "the pieces bought";

// Gives nothing when the read fails for good. Only a rate limit earns a second try; other
// exceptions are logged and end the read at once.
template <class T>
Task<std::optional<T>> ReadWithRetry(std::function<Task<T>()> read) {
    // Carries the pause out of the handler, because a coroutine may not co_await inside a catch
    // block.
    int retryAfterSeconds = 0;
    try {
        co_return co_await read();
    } catch (const backend::RateLimitError& limit) {
        retryAfterSeconds = limit.retryAfterSeconds;
    } catch (const std::exception&) {
        Log::CurrentException("EconomyManager");
        co_return std::nullopt;
    }
    co_return co_await Utils::RetryEconomyFunction(read, retryAfterSeconds);
}

// Collects the pages into one list. A page that cannot be read throws and drops what was gathered,
// so no caller caches half a list.
template <class T>
Task<std::vector<T>> ReadEveryPage(Task<Page<T>> (backend::Economy::*read)(int, int)) {
    std::vector<T> items;
    for (bool more = true; more;) {
        // The offset is the number of items held so far: with 250 items in full pages, the reads
        // start at 0, 100 and 200.
        const int offset = static_cast<int>(items.size());
        const auto page = co_await ReadWithRetry<Page<T>>([=] { return (Backend().economy.*read)(offset, PAGE_SIZE); });
        if (!page) {
            throw std::runtime_error("The economy could not be read");
        }
        items.insert(items.end(), page->items.begin(), page->items.end());
        // An empty page ends the loop even if it announces another, since the offset would not
        // move and the same page would be asked for again.
        more = page->hasNext && !page->items.empty();
    }
    co_return items;
}

// Adds the price the buyer saw to the receipt's data, once in the currency's minor units and with
// its ISO code.
backend::Redemption RedemptionOf(const backend::Product& product, const std::string& purchaseId,
                                 const std::string& data, const std::string& signature) {
    const backend::ProductMetadata& price = product.metadata;
    const int localCost = Backend().analytics.ConvertCurrencyToMinorUnits(price.isoCurrencyCode, price.localizedPrice);
    if (AppDevelopFlag::LOG_IAP_ECONOMY) {
        Log::Info("[buy-flow][EconomyManager] {}: local cost {}, price {} {} ({})", purchaseId, localCost,
                  price.localizedPrice, price.isoCurrencyCode, price.localizedPriceString);
    }
    return {purchaseId, data, signature, localCost, price.isoCurrencyCode};
}

/// A parser's message may quote the text, and a receipt must stay out of the log.
template <class Record>
Record ReadReceipt(const std::string& json) {
    try {
        return Json::Read<Record>(json);
    } catch (const ContentError&) {
        throw std::runtime_error("The receipt cannot be read");
    }
}

}  // namespace

COMPONENT(EconomyManager)

void EconomyManager::RunByItself() {
    Run(ServiceCache::StoredKey());
}

// Does nothing when useCache is set, so the stored copies stay as they are. Each wait is followed
// by IsAlive, because the component may be gone by the time the coroutine resumes. A failed read
// throws out of here, and the steps after it do not run.
Task<> EconomyManager::Run(int util) {
    if (useCache) {
        co_return;
    }
    const backend::EconomyConfiguration configuration = co_await Backend().economy.SyncConfiguration();
    if (IsAlive()) {
        co_await RefreshCurrencyBalances();
    }
    if (IsAlive()) {
        co_await RefreshInventory(util);
    }
    if (IsAlive()) {
        // Virtual and real purchases share one list, the virtual ones first, so Find returns the
        // virtual one if an id occurs in both.
        PurchaseListData list{ComputeVirtualPurchase(configuration.virtualPurchases)};
        std::ranges::copy(ComputeRealPurchase(configuration.realMoneyPurchases), std::back_inserter(list.purchases));
        CachePurchaseListData(list, util);
    }
}

void EconomyManager::CachePurchaseListData(const PurchaseListData& list, int key) {
    ServiceCache::Open(PURCHASE_DATA).SaveWithKey(list, key);
}

Task<std::vector<backend::Balance>> EconomyManager::GetEconomyBalances() {
    return ReadEveryPage(&backend::Economy::GetBalances);
}

Task<std::vector<backend::InventoryItem>> EconomyManager::GetEconomyPlayerInventory() {
    return ReadEveryPage(&backend::Economy::GetInventory);
}

Task<> EconomyManager::RefreshCurrencyBalances() {
    const std::vector<backend::Balance> balances = co_await GetEconomyBalances();
    if (IsAlive()) {
        CacheBalance(balances);
    }
}

void EconomyManager::CacheBalance(const std::vector<backend::Balance>& balances) {
    constexpr std::int64_t MOST = std::numeric_limits<int>::max();
    for (const auto& [currencyId, balance] : balances) {
        // The id comes from outside, and must not get to name any setting it likes.
        if (ToCurrencyType(currencyId) != CurrencyType::NONE) {
            // The economy counts in 64 bits and the setting in an int, so 3,000,000,000 is stored
            // as 2,147,483,647.
            Settings::SetInt(currencyId, static_cast<int>(std::min(balance, MOST)));
        }
    }
}

std::pair<int, int> EconomyManager::GetCacheBalance() {
    return {BalanceCurrency::GetCached(CurrencyType::MONSTER_COIN),
            BalanceCurrency::GetCached(CurrencyType::SCARE_GEM)};
}

void EconomyManager::DecrementBalanceCoins(int amount) {
    BalanceCurrency::DecrementCoins(amount);
}

void EconomyManager::DecrementBalanceGems(int amount) {
    BalanceCurrency::DecrementGems(amount);
}

Task<> EconomyManager::RefreshInventory(int util) {
    const std::vector<backend::InventoryItem> items = co_await GetEconomyPlayerInventory();
    if (IsAlive()) {
        CachePlayerInventory(ComputePlayerInventory(items), util);
    }
}

Task<Shared<PurchaseListData>> EconomyManager::GetCachePurchaseListData(bool fromCache) {
    if (!fromCache) {
        // Refreshes balances and inventory as well, and a failed read throws instead of falling
        // back to the old file.
        co_await Run(ServiceCache::StoredKey());
    }
    co_return ServiceCache::Read<PurchaseListData>(PURCHASE_DATA, PRICES);
}

Shared<PlayerInventoryListData> EconomyManager::GetCachePlayerInventory() {
    // The member is replaced even by null, after which IsInInventory throws until an inventory is
    // cached again.
    playerInventoryListData = ServiceCache::Read<PlayerInventoryListData>(PLAYER_INVENTORY_DATA, BOUGHT);
    return playerInventoryListData;
}

bool EconomyManager::IsInInventory(const std::string& id) const {
    if (!playerInventoryListData) {
        throw std::runtime_error("The inventory has never been read");
    }
    // Only the argument is raised to upper case, so the listed ids must already be in upper case
    // to match.
    return std::ranges::count(playerInventoryListData->inventory, TextUtils::ToUpper(id)) > 0;
}

// Stores each id once, in order of first appearance: HAT, MASK, HAT becomes HAT, MASK.
void EconomyManager::CachePlayerInventory(const PlayerInventoryListData& list, int key) {
    const auto distinct = std::make_shared<PlayerInventoryListData>();
    for (const std::string& id : list.inventory) {
        if (std::ranges::count(distinct->inventory, id) == 0) {
            distinct->inventory.push_back(id);
        }
    }
    // Written before the member changes, so a write that throws leaves the list in memory as it
    // was.
    ServiceCache::Open(PLAYER_INVENTORY_DATA).SaveWithKey(*distinct, key);
    playerInventoryListData = distinct;
}

// Keeps the ids of what was granted and drops the amounts. An id already owned may be appended
// here, since CachePlayerInventory removes duplicates.
void EconomyManager::AddToPlayerInventory(const std::vector<Amount>& granted, int key) {
    const auto list = ServiceCache::Read<PlayerInventoryListData>(PLAYER_INVENTORY_DATA, BOUGHT, key);
    if (!list) {
        throw std::runtime_error("The inventory has never been read");
    }
    std::ranges::transform(granted, std::back_inserter(list->inventory), &Amount::id);
    CachePlayerInventory(*list, key);
}

// Checks price and balance locally, then lets the economy decide. An exception before the call
// reaches the caller; one from the call or after it is logged, apart from a storage failure while
// there is no result yet.
Task<std::optional<backend::VirtualPurchaseResult>> EconomyManager::MakeVirtualPurchaseAsync(
    std::string virtualPurchaseId) {
    const Shared<PurchaseListData> list = co_await GetCachePurchaseListData(true);
    const Shared<PurchaseData> purchase = list ? list->Find(virtualPurchaseId) : nullptr;
    if (!purchase) {
        throw std::runtime_error("No Purchase Data");
    }
    const auto [coins, gems] = GetCacheBalance();
    const bool inCoins = purchase->currencyType == CurrencyType::MONSTER_COIN;
    // Anything that is not coins reads the gems here; the next check turns away types that are
    // neither.
    const int balance = inCoins ? coins : gems;
    // A purchase for real money, whose currencyType is 0, stops here, and so does an empty
    // balance, whatever the price.
    if (!BalanceCurrency::IsCached(purchase->currencyType) || balance <= 0) {
        throw std::runtime_error("Invalid Amount");
    }
    // A balance equal to the price is enough: 50 coins buy a piece for 50. The error carries the
    // code for unmet costs, so a caller can tell it from the other refusals.
    if (balance < purchase->amount) {
        throw backend::ServiceError(k_EconomyPurchaseCostsNotMetStatusCode, "No Cash !");
    }
    std::optional<backend::VirtualPurchaseResult> result;
    try {
        result = co_await Backend().economy.MakeVirtualPurchase(virtualPurchaseId);
        // First, since the price has been paid even if the inventory's file cannot be written.
        inCoins ? DecrementBalanceCoins(purchase->amount) : DecrementBalanceGems(purchase->amount);
        AddToPlayerInventory(result->rewards.inventory, ServiceCache::StoredKey());
    } catch (const std::exception& error) {
        // This device could not store it: the buyer hears so, and not that the service is out of reach.
        if (!result && Files::IsStorageFailure(error)) {
            throw;
        }
        Log::CurrentException("EconomyManager");
    }
    // Holds the result even if updating the copies failed, because the purchase itself went
    // through; it is empty when the economy gave none.
    co_return result;
}

Task<std::optional<backend::RedeemResult>> EconomyManager::MakeGoogleRealPurchaseAsync(
    backend::Product product, std::string ecomomyRealMoneyPurchaseId) {
    try {
        // Two layers of JSON: the receipt's payload is itself a JSON text, which holds the signed
        // data and its signature.
        const auto payload = ReadReceipt<GoogleReceiptPayload>(ReadReceipt<GoogleReceipt>(product.receipt).payload);
        co_return co_await Backend().economy.RedeemSignedPurchase(
            RedemptionOf(product, ecomomyRealMoneyPurchaseId, payload.json, payload.signature));
    } catch (const std::exception& error) {
        // A storage failure goes on to the caller, while an unreadable receipt or a refusal ends
        // as an empty result.
        if (Files::IsStorageFailure(error)) {
            throw;
        }
        Log::Error("[buy-flow][EconomyManager] [MakeGoogleRealPurchaseAsync] error: {}", error.what());
        co_return std::nullopt;
    }
}

Task<std::optional<backend::RedeemResult>> EconomyManager::MakeAppleRealPurchaseAsync(
    backend::Product product, std::string ecomomyRealMoneyPurchaseId) {
    try {
        // Unlike the Google receipt, this payload is passed on as it stands, without a second
        // parse.
        const std::string payload = ReadReceipt<AppleReceipt>(product.receipt).Payload;
        co_return co_await Backend().economy.RedeemOpaquePurchase(
            RedemptionOf(product, ecomomyRealMoneyPurchaseId, payload, ""));
    } catch (const std::exception& error) {
        if (Files::IsStorageFailure(error)) {
            throw;
        }
        Log::Error("[buy-flow][EconomyManager] [MakeAppleRealPurchaseAsync] error: {}", error.what());
        co_return std::nullopt;
    }
}

Task<bool> EconomyManager::GainMonsterCoinCurrency(int amount) {
    return GainCurrency(EnumName(CurrencyType::MONSTER_COIN), amount);
}

// The id is taken by value, because the temporary made in GainMonsterCoinCurrency is gone before
// the wait ends.
Task<bool> EconomyManager::GainCurrency(std::string currencyId, int amount) {
    try {
        co_await Backend().economy.IncrementBalance(currencyId, amount);
        co_return true;
    } catch (const std::exception&) {
        Log::CurrentException("EconomyManager");
        co_return false;
    }
}

std::vector<Shared<PurchaseData>> EconomyManager::ComputeVirtualPurchase(
    const std::vector<backend::VirtualPurchaseDefinition>& definitions) {
    return Map(definitions, [](const backend::VirtualPurchaseDefinition& definition) {
        auto purchase = std::make_shared<PurchaseData>(definition.id, Map(definition.rewards, &Amount::id));
        // Only the first cost counts. A definition without costs makes at(0) throw, and then Run
        // stores no purchase list.
        purchase->currencyType = ToCurrencyType(definition.costs.at(0).id);
        purchase->amount = definition.costs.at(0).amount;
        return purchase;
    });
}

// The currency stays 0 and the amount 0, since the price belongs to the store. An index into
// rewards and rewardsAmount means the same reward in both.
std::vector<Shared<PurchaseData>> EconomyManager::ComputeRealPurchase(
    const std::vector<backend::RealMoneyPurchaseDefinition>& definitions) {
    return Map(definitions, [](const backend::RealMoneyPurchaseDefinition& definition) {
        auto purchase = std::make_shared<PurchaseData>(definition.id, Map(definition.rewards, &Amount::id));
        purchase->rewardsAmount = Map(definition.rewards, &Amount::amount);
        purchase->storeIdentifier = definition.storeIdentifier;
        return purchase;
    });
}

PlayerInventoryListData EconomyManager::ComputePlayerInventory(const std::vector<backend::InventoryItem>& items) {
    return {Map(items, &backend::InventoryItem::inventoryItemId)};
}

// An unknown name gives NONE, and so does a known one without a cached balance, such as "AD".
CurrencyType EconomyManager::ToCurrencyType(std::string_view curenciId) {
    const CurrencyType type = ParseEnum<CurrencyType>(curenciId).value_or(CurrencyType::NONE);
    return BalanceCurrency::IsCached(type) ? type : CurrencyType::NONE;
}

}  // namespace zibbo
