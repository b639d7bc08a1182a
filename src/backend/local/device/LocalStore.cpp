/*
 * Sells products from the store document and keeps each sale as an order row until the listener
 * has dealt with it. Initialize leads to Connect, which stocks what both the catalogue and the
 * document know, reports to the listener and hands over orders left open. A purchase goes through
 * Sell, which checks for obstacles, asks with a card, writes the order and passes it to Deliver.
 * An order stays open until it is confirmed, so it survives a restart and is offered again.
 */
#include "backend/local/device/LocalStore.h"

#include "backend/local/cards/Card.h"
#include "engine/locale/Localization.h"

namespace backend {

void LocalStore::Initialize(StoreListener& newListener, std::vector<ProductDefinition> catalogue) {
    listener = &newListener;
    // Emptied at once, so purchases are refused as unavailable until Connect has filled it again.
    stock.clear();
    Connect(std::move(catalogue));
}

void LocalStore::Disconnect(const StoreListener& oldListener) {
    // A listener that leaves after another has taken its place must not cut off the new one.
    if (listener == &oldListener) {
        listener = nullptr;
    }
}

Task<> LocalStore::Connect(std::vector<ProductDefinition> catalogue) {
    const StoreListener* caller = listener;
    co_await engine::NextFrame();
    // The listener left or was replaced during the wait, so this connection has nobody to report
    // to.
    if (listener != caller) {
        co_return;
    }
    if (server.IsDown(Outage::store)) {
        listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "The store is unreachable");
        co_return;
    }
    const Value& shelf = server.Document("store")["products"];
    // Products depends on this: it looks each stocked id up in the document and uses the row
    // without a null check.
    std::erase_if(catalogue, [&](const ProductDefinition& wanted) { return !FindById(shelf, wanted.id); });
    stock = std::move(catalogue);
    if (stock.empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "The store sells none of these");
        co_return;
    }
    listener->OnInitialized();
    // Comes after OnInitialized, so the listener knows the store is ready before old orders reach
    // it. Open orders for products outside the stock stay untouched.
    for (const Product& product : Products()) {
        Deliver(product);
    }
}

std::vector<Product> LocalStore::Products() const {
    const Value& shop = server.Document("store");
    std::vector<Product> products;
    for (const ProductDefinition& definition : stock) {
        const Value& row = *FindById(shop["products"], definition.id);
        // A row without a quantity counts as one. The number only fills the title's placeholder.
        const int quantity = row.Has("quantity") ? row["quantity"].AsInt() : 1;
        const std::string title = engine::Localization::Get(row["title"].AsString(), {{"quantity", quantity}});
        const double price = row["price"].AsDouble();
        const std::string priceText = fmt::format("{:.2f} {}", price, shop["currencySymbol"].AsString());
        products.push_back({definition, {title, title, priceText, shop["currencyCode"].AsString(), price}, {}, {}});
    }
    return products;
}

std::optional<Product> LocalStore::Find(const std::string& productId) const {
    for (const Product& product : Products()) {
        if (product.definition.id == productId) {
            return product;
        }
    }
    return std::nullopt;
}

// The order decides which reason is reported: with the store down, an unknown product still gives
// PurchasingUnavailable. Empty when the sale may go on.
std::optional<PurchaseFailureReason> LocalStore::Obstacle(const std::optional<Product>& product) const {
    if (stock.empty() || server.IsDown(Outage::store)) {
        return PurchaseFailureReason::PurchasingUnavailable;
    }
    if (!product) {
        return PurchaseFailureReason::ProductUnavailable;
    }
    return selling ? std::optional(PurchaseFailureReason::ExistingPurchasePending) : std::nullopt;
}

Task<> LocalStore::Sell(std::string productId) {
    co_await engine::NextFrame();
    const std::optional<Product> product = Find(productId);
    if (const auto obstacle = Obstacle(product)) {
        // An unknown product has no metadata, so the listener gets one that carries just the id
        // asked for.
        Fail(product.value_or(Product{{productId}, {}, {}, {}}), *obstacle);
        co_return;
    }
    // An order that was paid and never confirmed is handed over again, and not charged twice.
    if (OpenOrders(*product).empty()) {
        // Nothing waits between the check and this line, so a second purchase cannot slip in and
        // open another card.
        selling = true;
        const std::string offer = product->metadata.localizedTitle + "\n" + product->metadata.localizedPriceString;
        const bool bought = co_await Card::Open("backend/store", offer)->Answer();
        selling = false;
        // The store may have gone down while the card lay open, so the obstacles are checked
        // again. `selling` is cleared first, or this sale would find itself pending.
        if (const auto obstacle = bought ? Obstacle(product) : PurchaseFailureReason::UserCancelled) {
            Fail(*product, *obstacle);
            co_return;
        }
        try {
            const Value data =
                Value::Map({{"productId", productId}, {"purchaseTime", engine::Calendar::NowMilliseconds()}});
            server.database.Execute("INSERT INTO orders (product, data, signature) VALUES (?, ?, ?)",
                                    {productId, data.ToJson(), Server::NewToken()});
        } catch (const engine::DatabaseError&) {
            // The listener is told before the error travels on, as no order was kept and nothing
            // will be delivered.
            Fail(*product, PurchaseFailureReason::StorageFailure);
            throw;
        }
    }
    Deliver(*product);
}

void LocalStore::Fail(const Product& product, PurchaseFailureReason reason) const {
    if (listener) {
        listener->OnPurchaseFailed(product, {reason, engine::EnumName(reason)});
    }
}

std::vector<Value> LocalStore::OpenOrders(const Product& product) const {
    return server.database.Query("SELECT id, data, signature FROM orders WHERE product = ? AND NOT confirmed",
                                 {product.definition.id});
}

// Takes its own copy of the product, because each open order writes its transaction id and receipt
// into it.
void LocalStore::Deliver(Product product) {
    for (const Value& order : OpenOrders(product)) {
        // The payload goes into the receipt as JSON text, so a reader parses the receipt and then
        // the payload. The order's data stays as stored, next to its signature.
        const Value payload = Value::Map({{"json", order["data"]}, {"signature", order["signature"]}});
        product.transactionId = std::to_string(order["id"].AsInt64());
        product.receipt =
            Value::Map({{"transactionId", product.transactionId}, {"payload", payload.ToJson()}}).ToJson();
        // The listener is tested for every order, since ProcessPurchase may disconnect it. Any
        // answer but Complete leaves the order open for a later ConfirmPendingPurchase, or for
        // another delivery at the next Connect or Sell.
        if (listener && listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
            ConfirmPendingPurchase(product);
        }
    }
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    // The transaction id is the order's row id as text, as Deliver wrote it: order 7 has "7". An
    // id without a row changes nothing.
    server.database.Execute("UPDATE orders SET confirmed = 1 WHERE id = ?", {product.transactionId});
}

}  // namespace backend
