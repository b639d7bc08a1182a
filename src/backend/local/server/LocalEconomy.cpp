/*
 * Serves the player's balances, items and purchases from the local database, with prices and
 * rewards taken from the "economy" document. Each service call first awaits ReachAsPlayer and then
 * works without another await until it returns. Changes to a balance go through Book, which pairs
 * the new amount with a ledger row, and items enter the inventory through Give. Purchases wrap
 * their checks and writes in one database transaction and report a refusal by throwing a
 * ServiceError from inside it.
 */
#include "backend/local/server/LocalEconomy.h"

namespace backend {
namespace {

// Cuts one page out of the full list and tells whether more follows. With 5 entries, offset 3 and
// limit 10, first is 3 and last is min(13, 5) = 5, so two entries come back and the flag is false;
// with limit 1, last is 4 and the flag is true.
template <class T>
Page<T> PageOf(const std::vector<T>& all, int offset, int limit) {
    if (offset < 0 || limit < 1) {
        throw ServiceError(ServiceError::INVALID_REQUEST, "There is no such page");
    }
    // An offset beyond the end is clamped to the size and gives an empty last page, not an error.
    const auto first = std::min<std::ptrdiff_t>(offset, std::ssize(all));
    const auto last = std::min<std::ptrdiff_t>(first + limit, std::ssize(all));
    return {{all.begin() + first, all.begin() + last}, last < std::ssize(all)};
}

// A row names a single currency and price, so the definition gets exactly one cost, and each
// listed item becomes a reward of amount 1.
VirtualPurchaseDefinition ReadVirtualPurchase(const Value& row) {
    VirtualPurchaseDefinition purchase{row["id"].AsString(), {{row["currency"].AsString(), row["price"].AsInt()}}, {}};
    for (const Value& item : row["items"].Items()) {
        purchase.rewards.push_back({item.AsString(), 1});
    }
    return purchase;
}

}  // namespace

Task<EconomyConfiguration> LocalEconomy::SyncConfiguration() {
    co_await server.ReachAsPlayer(Outage::economy);
    EconomyConfiguration configuration;
    for (const Value& row : Rules()["virtualPurchases"].Items()) {
        configuration.virtualPurchases.push_back(ReadVirtualPurchase(row));
    }
    // These rows already have the field names of the definition and are read directly, unlike the
    // virtual ones, which need converting.
    engine::FieldReader().Read(Rules()["realMoneyPurchases"], configuration.realMoneyPurchases);
    co_return configuration;
}

Task<Page<Balance>> LocalEconomy::GetBalances(int offset, int limit) {
    co_await server.ReachAsPlayer(Outage::economy);
    co_return PageOf(Balances(), offset, limit);
}

Task<Page<InventoryItem>> LocalEconomy::GetInventory(int offset, int limit) {
    co_await server.ReachAsPlayer(Outage::economy);
    co_return PageOf(Inventory(), offset, limit);
}

// Credit throws for an unknown currency or a negative amount, so a balance is returned only after
// a booking. It is read back from the database, not computed here.
Task<Balance> LocalEconomy::IncrementBalance(std::string currencyId, int amount) {
    co_await server.ReachAsPlayer(Outage::economy);
    Credit(currencyId, amount, "increment");
    co_return Balance{currencyId, BalanceOf(currencyId)};
}

Task<VirtualPurchaseResult> LocalEconomy::MakeVirtualPurchase(std::string purchaseId) {
    co_await server.ReachAsPlayer(Outage::economy);
    const VirtualPurchaseDefinition purchase = ReadVirtualPurchase(Purchase("virtualPurchases", purchaseId));
    // ReadVirtualPurchase makes exactly one cost, so front() has an element to refer to.
    const Amount& cost = purchase.costs.front();
    VirtualPurchaseResult result;
    server.database.Transaction([&] {
        // Only items that the player lacked are reported. If one of three is owned already, two
        // are listed, and the full price is still booked.
        for (const Amount& reward : purchase.rewards) {
            if (Give(reward.id)) {
                result.rewards.inventory.push_back(reward);
            }
        }
        if (result.rewards.inventory.empty()) {
            throw ServiceError(ServiceError::ALREADY_OWNED, "Everything in " + purchaseId + " is owned already");
        }
        // The items are inserted by now, so this refusal counts on Transaction undoing them when
        // the exception leaves the lambda.
        if (BalanceOf(cost.id) < cost.amount) {
            throw ServiceError(ServiceError::COSTS_NOT_MET, "The balance is too low for " + purchaseId);
        }
        // Goes straight to Book, because Credit refuses negative amounts.
        Book(cost.id, -cost.amount, purchaseId);
    });
    result.costs.currency = purchase.costs;
    co_return result;
}

Task<RedeemResult> LocalEconomy::RedeemSignedPurchase(Redemption redemption) {
    co_await server.ReachAsPlayer(Outage::economy);
    co_return Redeem(redemption.purchaseId, redemption.purchaseData, redemption.signature);
}

Task<RedeemResult> LocalEconomy::RedeemOpaquePurchase(Redemption redemption) {
    co_await server.ReachAsPlayer(Outage::economy);
    try {
        // The local store has one kind of receipt; here its payload comes back unopened.
        const Value payload = Value::ParseJson(redemption.purchaseData);
        co_return Redeem(redemption.purchaseId, payload["json"].AsString(), payload["signature"].AsString());
    } catch (const engine::ContentError&) {
        throw ServiceError(ServiceError::INVALID_RECEIPT, "The receipt cannot be read");
    }
}

// Checks a receipt against the stored orders and pays its rewards once. An unknown receipt throws,
// while one that was redeemed before succeeds with an empty result.
RedeemResult LocalEconomy::Redeem(const std::string& purchaseId, const std::string& data,
                                  const std::string& signature) {
    const auto purchase =
        engine::FieldReader().Read<RealMoneyPurchaseDefinition>(Purchase("realMoneyPurchases", purchaseId));
    RedeemResult result;
    server.database.Transaction([&] {
        // Product, data and signature must all match the same order, so a receipt for one product
        // cannot be redeemed as another.
        const std::vector<Value> orders =
            server.database.Query("SELECT id FROM orders WHERE product = ? AND data = ? AND signature = ?",
                                  {purchase.storeIdentifier, data, signature});
        if (orders.empty()) {
            throw ServiceError(ServiceError::INVALID_RECEIPT, "The store did not issue this receipt for " + purchaseId);
        }
        // The update is both the test and the mark: it changes no row when the order is redeemed
        // already, and then nothing is paid again.
        if (server.database.Execute("UPDATE orders SET redeemed = 1 WHERE id = ? AND NOT redeemed",
                                    {orders.front()["id"]}) == 0) {
            return;
        }
        for (const Amount& reward : purchase.rewards) {
            // A reward is either a currency, credited with its amount, or an item, which is given
            // once whatever its amount. Items that were owned already are missing from the result.
            if (IsCurrency(reward.id)) {
                Credit(reward.id, reward.amount, purchaseId);
                result.rewards.currency.push_back(reward);
            } else if (Give(reward.id)) {
                result.rewards.inventory.push_back(reward);
            }
        }
    });
    return result;
}

// Does not await the server, so it can be called in the middle of another transaction. An amount
// of 0 is accepted and still leaves a ledger row.
void LocalEconomy::Credit(const std::string& currencyId, int amount, const std::string& reason) {
    if (!IsCurrency(currencyId) || amount < 0) {
        throw ServiceError(ServiceError::INVALID_REQUEST, fmt::format("Cannot credit {} of '{}'", amount, currencyId));
    }
    Book(currencyId, amount, reason);
}

// Walks the currencies of the rules, not the table, so a currency that was never credited appears
// with 0.
std::vector<Balance> LocalEconomy::Balances() const {
    std::vector<Balance> balances;
    for (const Value& currency : Rules()["currencies"].Items()) {
        balances.push_back({currency.AsString(), BalanceOf(currency.AsString())});
    }
    return balances;
}

// The fixed order keeps pages consistent from one call to the next, since PageOf cuts them by
// position.
std::vector<InventoryItem> LocalEconomy::Inventory() const {
    std::vector<InventoryItem> items;
    for (const Value& row : server.database.Query("SELECT item FROM inventory ORDER BY id")) {
        items.push_back({row["item"].AsString()});
    }
    return items;
}

// Returns a reference, not a copy; both callers turn it into a definition at once.
const Value& LocalEconomy::Purchase(const std::string& list, const std::string& id) const {
    const Value* purchase = FindById(Rules()[list], id);
    if (!purchase) {
        throw ServiceError(ServiceError::INVALID_REQUEST, "There is no purchase '" + id + "'");
    }
    return *purchase;
}

bool LocalEconomy::IsCurrency(const std::string& id) const {
    return std::ranges::count(Rules()["currencies"].Items(), id, &Value::AsString) > 0;
}

std::int64_t LocalEconomy::BalanceOf(const std::string& currencyId) const {
    const std::vector<Value> rows =
        server.database.Query("SELECT amount FROM balances WHERE currency = ?", {currencyId});
    return rows.empty() ? 0 : rows.front()["amount"].AsInt64();
}

// Sets no lower limit, so whoever books a negative change must check the balance first. A balance
// of 120 with a change of -50 is stored as 70, with -50 in the ledger. It also runs inside the
// transactions of the purchases, so Transaction has to allow nesting.
void LocalEconomy::Book(const std::string& currencyId, int change, const std::string& reason) {
    server.database.Transaction([&] {
        server.database.Execute("INSERT OR REPLACE INTO balances VALUES (?, ?)",
                                {currencyId, BalanceOf(currencyId) + change});
        server.database.Execute("INSERT INTO ledger (at, currency, change, reason) VALUES (?, ?, ?, ?)",
                                {engine::Calendar::NowMilliseconds(), currencyId, change, reason});
    });
}

// OR IGNORE turns a clash with an existing row into zero changes, so the count tells a new item
// from an owned one without a query beforehand.
bool LocalEconomy::Give(const std::string& itemId) {
    return server.database.Execute("INSERT OR IGNORE INTO inventory (item) VALUES (?)", {itemId}) > 0;
}

}  // namespace backend
