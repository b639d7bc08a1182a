#pragma once

#include "backend/Service.h"

#include <string>
#include <vector>

namespace backend {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// One row of the game's product catalogue.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    FIELDS(id, type)
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    /// These two are set only on a product that is being delivered. The receipt is JSON whose "payload" is JSON text
    /// with "json" and "signature"; it must never be logged.
    std::string transactionId;
    std::string receipt;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    DuplicateTransaction,
    /// The order could not be kept on this device, as when its disk is full.
    StorageFailure
};
enum class PurchaseProcessingResult { Complete, Pending };

struct PurchaseFailureDescription {
    PurchaseFailureReason reason = PurchaseFailureReason::PurchasingUnavailable;
    std::string message;
};

/// Hears the store's answers, always on a later frame than the call that caused them.
class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& failure) = 0;
    /// A paid product. Answer Pending and it is delivered again after every initialisation, until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;

protected:
    ~StoreListener() = default;
};

/// The platform's store. It has one listener at a time, which must disconnect before it is destroyed.
class Store : public Service {
public:
    virtual void Initialize(StoreListener& listener, std::vector<ProductDefinition> catalogue) = 0;
    virtual void Disconnect(const StoreListener& listener) = 0;
    /// The catalogue's products that the store sells; none before it is initialised.
    virtual std::vector<Product> Products() const = 0;
    /// Ends in exactly one ProcessPurchase or OnPurchaseFailed, whatever the id and the state of the store.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

}  // namespace backend
