#pragma once

#include "services/ServiceManager.h"
#include "services/economy/PurchaseData.h"

namespace zibbo {

/// The game's window on the economy, which is the authority on what the player has. The game works from the copies that
/// this keeps: the balances as stored settings, the inventory and the purchases as files.
class EconomyManager : public ServiceManager<EconomyManager> {
public:
    static constexpr const char* PURCHASE_DATA = "UFVSQ0hBU0VfREFUQQ==";
    static constexpr const char* PLAYER_INVENTORY_DATA = "UExBWUVSX0lOVkVOVE9SWV9EQVRB";
    static constexpr int k_EconomyPurchaseCostsNotMetStatusCode = backend::ServiceError::COSTS_NOT_MET;

    /// These three throw when the economy cannot be read. `util` is the caches' key.
    Task<> Run(int util);
    Task<> RefreshCurrencyBalances();
    Task<> RefreshInventory(int util);

    /// Both are null when there is no cache.
    Task<Shared<PurchaseListData>> GetCachePurchaseListData(bool fromCache);
    Shared<PlayerInventoryListData> GetCachePlayerInventory();
    bool IsInInventory(const std::string& id) const;

    /// Throws when the caches show that it cannot be paid, and when this device could not store it; gives nothing when
    /// the economy refuses or cannot be reached.
    Task<std::optional<backend::VirtualPurchaseResult>> MakeVirtualPurchaseAsync(std::string virtualPurchaseId);
    /// Both redeem a store's receipt, leave the caches alone, and give nothing on a failure but this device's storage.
    Task<std::optional<backend::RedeemResult>> MakeGoogleRealPurchaseAsync(backend::Product product,
                                                                           std::string ecomomyRealMoneyPurchaseId);
    Task<std::optional<backend::RedeemResult>> MakeAppleRealPurchaseAsync(backend::Product product,
                                                                          std::string ecomomyRealMoneyPurchaseId);
    /// Leaves the cached balance to the caller. A failure is logged, and gives false.
    Task<bool> GainMonsterCoinCurrency(int amount);

    static std::vector<Shared<PurchaseData>> ComputeVirtualPurchase(
        const std::vector<backend::VirtualPurchaseDefinition>& definitions);
    static std::vector<Shared<PurchaseData>> ComputeRealPurchase(
        const std::vector<backend::RealMoneyPurchaseDefinition>& definitions);
    static PlayerInventoryListData ComputePlayerInventory(const std::vector<backend::InventoryItem>& items);
    /// NONE for anything but coins and gems.
    static CurrencyType ToCurrencyType(std::string_view curenciId);

private:
    struct GoogleReceipt {
        std::string payload;
        FIELDS(payload)
    };
    struct GoogleReceiptPayload {
        std::string json;
        std::string signature;
        FIELDS(json, signature)
    };
    struct AppleReceipt {
        std::string Payload;
        FIELDS(Payload)
    };

    void RunByItself() override;
    static Task<std::vector<backend::Balance>> GetEconomyBalances();
    static Task<std::vector<backend::InventoryItem>> GetEconomyPlayerInventory();
    static Task<bool> GainCurrency(std::string currencyId, int amount);
    static void CachePurchaseListData(const PurchaseListData& list, int key);
    static void CacheBalance(const std::vector<backend::Balance>& balances);
    /// Coins, then gems.
    static std::pair<int, int> GetCacheBalance();
    static void DecrementBalanceCoins(int amount);
    static void DecrementBalanceGems(int amount);
    void CachePlayerInventory(const PlayerInventoryListData& list, int key);
    void AddToPlayerInventory(const std::vector<backend::Amount>& granted, int key);

    Shared<PlayerInventoryListData> playerInventoryListData = std::make_shared<PlayerInventoryListData>();
};

}  // namespace zibbo
