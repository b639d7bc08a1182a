#pragma once

#include "backend/Economy.h"
#include "backend/local/Server.h"

namespace backend {

/// Balances, their ledger and the inventory, priced by economy.yaml.
class LocalEconomy : public Economy {
public:
    explicit LocalEconomy(Server& shared) : server(shared) {}

    Task<EconomyConfiguration> SyncConfiguration() override;
    Task<Page<Balance>> GetBalances(int offset, int limit) override;
    Task<Page<InventoryItem>> GetInventory(int offset, int limit) override;
    Task<Balance> IncrementBalance(std::string currencyId, int amount) override;
    Task<VirtualPurchaseResult> MakeVirtualPurchase(std::string purchaseId) override;
    Task<RedeemResult> RedeemSignedPurchase(Redemption redemption) override;
    Task<RedeemResult> RedeemOpaquePurchase(Redemption redemption) override;

    /// For the server's own rules. Refuses an unknown currency and a negative amount.
    void Credit(const std::string& currencyId, int amount, const std::string& reason);
    std::vector<Balance> Balances() const;
    std::vector<InventoryItem> Inventory() const;

private:
    const Value& Rules() const { return server.Document("economy"); }
    const Value& Purchase(const std::string& list, const std::string& id) const;
    bool IsCurrency(const std::string& id) const;
    std::int64_t BalanceOf(const std::string& currencyId) const;
    void Book(const std::string& currencyId, int change, const std::string& reason);
    /// False when the player has it already.
    bool Give(const std::string& itemId);
    RedeemResult Redeem(const std::string& purchaseId, const std::string& data, const std::string& signature);

    Server& server;
};

}  // namespace backend
