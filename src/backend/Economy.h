#pragma once

#include "backend/Service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

/// So many of a currency or of an inventory item.
struct Amount {
    std::string id;
    int amount = 0;
    FIELDS(id, amount)
};

struct VirtualPurchaseDefinition {
    std::string id;
    std::vector<Amount> costs;
    std::vector<Amount> rewards;
};

struct RealMoneyPurchaseDefinition {
    std::string id;
    std::string storeIdentifier;
    std::vector<Amount> rewards;
    FIELDS(id, storeIdentifier, rewards)
};

struct EconomyConfiguration {
    std::vector<VirtualPurchaseDefinition> virtualPurchases;
    std::vector<RealMoneyPurchaseDefinition> realMoneyPurchases;
};

struct Balance {
    std::string currencyId;
    std::int64_t balance = 0;
};

struct InventoryItem {
    std::string inventoryItemId;
};

template <class T>
struct Page {
    std::vector<T> items;
    bool hasNext = false;
};

/// One side of a purchase.
struct Exchange {
    std::vector<Amount> currency;
    std::vector<Amount> inventory;
};

struct VirtualPurchaseResult {
    Exchange costs;
    Exchange rewards;
};

struct RedeemResult {
    /// Empty for a receipt that had been redeemed before.
    Exchange rewards;
};

/// A store receipt, offered in exchange for a real-money purchase.
struct Redemption {
    std::string purchaseId;
    std::string purchaseData;
    std::string signature;
    /// In the currency's minor units.
    int localCost = 0;
    std::string localCurrency;
};

/// The authority on what the player has.
class Economy : public Service {
public:
    virtual Task<EconomyConfiguration> SyncConfiguration() = 0;
    /// Every currency, also those at 0.
    virtual Task<Page<Balance>> GetBalances(int offset, int limit) = 0;
    virtual Task<Page<InventoryItem>> GetInventory(int offset, int limit) = 0;
    /// Answers with the new balance. A negative amount is refused.
    virtual Task<Balance> IncrementBalance(std::string currencyId, int amount) = 0;
    /// All or nothing. Refused with COSTS_NOT_MET or ALREADY_OWNED.
    virtual Task<VirtualPurchaseResult> MakeVirtualPurchase(std::string purchaseId) = 0;
    /// Credits a genuine receipt once; sent again, it succeeds and credits nothing.
    virtual Task<RedeemResult> RedeemSignedPurchase(Redemption redemption) = 0;
    /// The same for a receipt that is one opaque text, in `purchaseData`.
    virtual Task<RedeemResult> RedeemOpaquePurchase(Redemption redemption) = 0;
};

}  // namespace backend
