#pragma once

#include "shop/purchases/SignalsIAP.h"

namespace zibbo {

/// The products that the game asks the store for.
class ProductCatalog : public Asset {
public:
    std::vector<backend::ProductDefinition> products;
    FIELDS(products)
};

/// Sells for real money. A purchase is confirmed to the store only once the services have granted it, so one that
/// failed half way is delivered again. Every request ends in exactly one result signal.
class IAPManager : public Component, public backend::StoreListener {
    static inline bool initialized = false;

public:
    static constexpr const bool& IsInitialized = initialized;

    /// Ends when the store has answered, well or badly.
    static Task<> WaitForInicialization();

    void OnInitialized() override;
    void OnInitializeFailed(backend::InitializationFailureReason reason, const std::string& message) override;
    void OnPurchaseFailed(const backend::Product& product, const backend::PurchaseFailureDescription& failure) override;
    /// The two failures, for a store that gives only a reason.
    void OnInitializeFailed(backend::InitializationFailureReason reason) { OnInitializeFailed(reason, ""); }
    void OnPurchaseFailed(const backend::Product& product, backend::PurchaseFailureReason reason);
    backend::PurchaseProcessingResult ProcessPurchase(const backend::Product& product) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Task<> InitializeStore();
    std::optional<backend::Product> FindProduct(const std::string& storeId) const;
    void OnClickRealPurchase(const std::string& productId, const std::string& purchaseId);
    /// The id is empty for a purchase of an earlier scene or run, which no card waits for.
    static Task<> CallEconomyPurchase(backend::Product product, std::string ecomomyRealMoneyPurchaseId);

    static inline CompletionSource<> storeAnswered;
    backend::Store* storeController = nullptr;  ///< Null until the store is initialised.
    std::string currentProductId;
    std::string currentEcomomyRealMoneyPurchase;
};

}  // namespace zibbo
