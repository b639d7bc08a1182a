/*
 * Connects the platform store to the shop. The manager registers itself with the store one frame
 * after creation, and the store reports back through the initialization, failure and
 * ProcessPurchase callbacks. A click remembers the product and its economy purchase id, then
 * starts the store's flow; ProcessPurchase hands the delivery to Redeem, and it is confirmed to
 * the store only once granted. An empty id marks a delivery that no card waits for, which raises
 * neither the completed nor the failed signal.
 */
#include "shop/purchases/IAPManager.h"

#include "core/AppDevelopFlag.h"
#include "core/signals/UiSignalsCurrencyBar.h"
#include "core/signals/UiSignalsShop.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "services/VantorServiceInicilicer.h"
#include "services/cloud/CloudSaveManager.h"
#include "services/economy/EconomyManager.h"
#include "services/login/Developers.h"
#include "shop/currency/BalanceCurrency.h"

namespace zibbo {

namespace {

using backend::Product;

// Redeem compares the store's product id with this one to send it to the cloud save instead of the
// economy.
constexpr std::string_view REMOVE_ADS_PRODUCT = "com.tobrin.zibbo.iap.quitads";

void Trace(std::string_view step, std::string_view detail = {}) {
    if (AppDevelopFlag::LOG_IAP_MANAGER) {
        Log::Info("[buy-flow][IAPManager]{}{}", step, detail);
    }
}

/// Ends the card's wait. A purchase that this device could not store says so, and not that the store is out of reach.
void Fail(bool alert, bool stored) {
    // A storage failure mutes the store alert, leaving just the not-saved notice. A cancelled
    // purchase has `alert` false and `stored` true, so it gets neither.
    UiSignalsShop::OnFailedRealPurchase(alert && stored);
    if (!stored) {
        UiSignalsShop::OnPurchaseNotSaved();
    }
}

/// No popup follows a late delivery, so the balances are read afresh.
Task<bool> RedeemLate(Product product) {
    const Ref<EconomyManager> economy = EconomyManager::Instance;
    const std::vector<Shared<PurchaseData>> purchases = (co_await economy->GetCachePurchaseListData(true))->purchases;
    // No economy purchase id came with the delivery, so the entry is found by the store's product
    // id. An unknown product returns false and stays unconfirmed.
    const auto purchase = std::ranges::find(purchases, product.definition.id, &PurchaseData::storeIdentifier);
    if (purchase == purchases.end() ||
        !co_await economy->MakeGoogleRealPurchaseAsync(product, (*purchase)->purchaseId)) {
        co_return false;
    }
    // Built before the refresh, so that `Amount` still holds the old balance. With 200 gems before
    // and 700 after, the loop below sets an increment of 500.
    std::vector changes{BalanceCurrency::CreatCurrencyBarInputCachedCoins(0),
                        BalanceCurrency::CreatCurrencyBarInputCachedGems(0)};
    co_await economy->RefreshCurrencyBalances();
    for (CurrencyBarInput& change : changes) {
        change.Increment = BalanceCurrency::GetCached(change.Type) - change.Amount;
    }
    UiSignalsCurrencyBar::OnUpdateBalance(changes);
    co_return true;
}

Task<bool> Redeem(Product product, std::string purchaseId) {
    // The store may deliver before the services are up, so the grant waits for them. If they
    // failed to start, false leaves the purchase unconfirmed.
    co_await VantorServiceInicilicer::WaitForInicialization();
    if (!VantorServiceInicilicer::IsInitialized) {
        co_return false;
    }
    // Tested before the empty id, so a late delivery of this product also takes this path and not
    // the economy lookup.
    if (product.definition.id == REMOVE_ADS_PRODUCT) {
        co_return co_await CloudSaveManager::Instance->BuyRealAdPurchased();
    }
    if (purchaseId.empty()) {
        co_return co_await RedeemLate(product);
    }
    co_return (co_await EconomyManager::Instance->MakeGoogleRealPurchaseAsync(product, purchaseId)).has_value();
}

}  // namespace

ASSET(ProductCatalog)
COMPONENT(IAPManager)

Task<> IAPManager::WaitForInicialization() {
    // Completes when the store has answered, be it with success or failure; it does not tell that
    // the store is usable.
    return storeAnswered.GetTask();
}

void IAPManager::OnCreate() {
    initialized = false;
    SignalsIAP::_QueryProduct.Add(
        this, [this](const std::string& storeId, const auto& answer) { answer(FindProduct(storeId)); });
    InitializeStore();
}

void IAPManager::OnEnable() {
    UiSignalsShop::_OnClickRealPurchase.Add(this, &IAPManager::OnClickRealPurchase);
}

void IAPManager::OnDisable() {
    UiSignalsShop::_OnClickRealPurchase.RemoveAll(this);
}

void IAPManager::OnDestroy() {
    Backend().store.Disconnect(*this);
    initialized = false;
    // A fresh source is put in place before the old one is completed, so waiters are released and
    // later calls wait anew.
    std::exchange(storeAnswered, {}).SetResult();
}

Task<> IAPManager::InitializeStore() {
    co_await NextFrame();
    // The manager may have been destroyed during that frame, and must then not register itself
    // with the store.
    if (IsAlive()) {
        Backend().store.Initialize(*this, Assets::Get<ProductCatalog>("shop/IAPProductCatalog")->products);
    }
}

std::optional<Product> IAPManager::FindProduct(const std::string& storeId) const {
    // The pointer is set in OnInitialized; without it, or with an unknown id, the answer is
    // nullopt.
    if (storeController) {
        for (const Product& product : storeController->Products()) {
            if (product.definition.id == storeId) {
                return product;
            }
        }
    }
    return std::nullopt;
}

void IAPManager::OnInitialized() {
    storeController = &Backend().store;
    for (const Product& product : storeController->Products()) {
        // The names bind by position, so they must follow the order of the metadata's members.
        const auto& [title, description, priceText, currency, price] = product.metadata;
        Trace("[OnInitialized] ", fmt::format("{}, {}, {}, {}, {}", title, priceText, description, currency, price));
    }
    // Set before the waiters are released, so that they already see it when they resume.
    initialized = true;
    storeAnswered.SetResult();
}

void IAPManager::OnInitializeFailed(backend::InitializationFailureReason /*reason*/, const std::string& message) {
    Trace("[OnInitializeFailed] ", message);
    storeAnswered.SetResult();
}

void IAPManager::OnClickRealPurchase(const std::string& productId, const std::string& purchaseId) {
    // Both are stored before the store is called, because ProcessPurchase needs them to recognise
    // this purchase even if it is called back at once.
    currentProductId = productId;
    currentEcomomyRealMoneyPurchase = purchaseId;
    Backend().store.InitiatePurchase(productId);
}

void IAPManager::OnPurchaseFailed(const Product& /*product*/, const backend::PurchaseFailureDescription& failure) {
    Trace("[OnPurchaseFailed] ", failure.message);
    // With the id gone, a later delivery of this product is treated as late.
    currentEcomomyRealMoneyPurchase.clear();
    Fail(failure.reason != backend::PurchaseFailureReason::UserCancelled,
         failure.reason != backend::PurchaseFailureReason::StorageFailure);
}

void IAPManager::OnPurchaseFailed(const Product& product, backend::PurchaseFailureReason reason) {
    // Releases those waiting for the store, then reuses the other overload with a description that
    // carries just the reason.
    storeAnswered.SetResult();
    OnPurchaseFailed(product, {.reason = reason});
}

backend::PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
    Trace("[ProcessPurchase] Start ProcessPurchase ", product.definition.id);
    // The exchange gives the id out once. A repeated delivery, or one of another product, gets an
    // empty id and is handled as late.
    const std::string purchaseId =
        product.definition.id == currentProductId ? std::exchange(currentEcomomyRealMoneyPurchase, {}) : "";
    // Needs both the setting and a signed-in developer. It completes the purchase without
    // redeeming it, and ends the card's wait without an alert.
    if (Settings::Has(Developers::DEBUG_APPLE) && Developers::IsSignedIn()) {
        UiSignalsShop::OnFailedRealPurchase(false);
        return backend::PurchaseProcessingResult::Complete;
    }
    CallEconomyPurchase(product, purchaseId);
    Trace("[ProcessPurchase] (Pending)");
    // The grant is asynchronous, so the store is told to keep the purchase open until
    // CallEconomyPurchase confirms it.
    return backend::PurchaseProcessingResult::Pending;
}

// The arguments are taken by value, since the coroutine can outlive the references that
// ProcessPurchase was given.
Task<> IAPManager::CallEconomyPurchase(Product product, std::string ecomomyRealMoneyPurchaseId) {
    bool granted = false;
    bool stored = true;
    try {
        granted = co_await Redeem(product, ecomomyRealMoneyPurchaseId);
        if (granted) {
            // Confirming comes after the grant: if Redeem returns false or throws, the store still
            // holds the purchase as pending.
            Backend().store.ConfirmPendingPurchase(product);
            Trace("[CallEconomyPurchase]  StoreDone - Successfully purchased (Done) ", product.definition.id);
        }
    } catch (const std::exception& error) {
        Log::CurrentException("IAPManager");
        stored = !Files::IsStorageFailure(error);
    }
    // No card waits for a late delivery, so its outcome is not signalled; RedeemLate has already
    // updated the balances if it was granted.
    if (ecomomyRealMoneyPurchaseId.empty()) {
        co_return;
    }
    if (granted) {
        UiSignalsShop::OnCompletedRealPurchase();
    } else {
        Fail(true, stored);
    }
}

}  // namespace zibbo
