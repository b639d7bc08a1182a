/*
 * Declares a store that works for one listener at a time and reports everything after Initialize
 * through it.
 */
#pragma once

#include "backend/Store.h"
#include "backend/local/Server.h"

namespace backend {

/// A pretend store, stocked from store.yaml. It charges nothing, and keeps each order for the economy to check.
class LocalStore : public Store {
public:
    explicit LocalStore(Server& shared) : server(shared) {}

    void Initialize(StoreListener& newListener, std::vector<ProductDefinition> catalogue) override;
    void Disconnect(const StoreListener& oldListener) override;
    std::vector<Product> Products() const override;
    // Sell takes its own copy of the id, since it goes on after this call has returned.
    void InitiatePurchase(const std::string& productId) override { Sell(productId); }
    void ConfirmPendingPurchase(const Product& product) override;

private:
    Task<> Connect(std::vector<ProductDefinition> catalogue);
    Task<> Sell(std::string productId);
    std::optional<Product> Find(const std::string& productId) const;
    std::optional<PurchaseFailureReason> Obstacle(const std::optional<Product>& product) const;
    void Fail(const Product& product, PurchaseFailureReason reason) const;
    std::vector<Value> OpenOrders(const Product& product) const;
    void Deliver(Product product);

    Server& server;
    // Not owned: a listener must call Disconnect before it goes. Null means that outcomes are
    // dropped.
    StoreListener* listener = nullptr;
    // The part of the catalogue that the store document also lists; empty while not connected.
    std::vector<ProductDefinition> stock;
    // True while a purchase card is open; another sale is refused meanwhile.
    bool selling = false;
};

}  // namespace backend
