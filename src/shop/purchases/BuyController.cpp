/*
 * Runs purchases paid in game currency. Both try-buy signals lead to OnTryBuy, which checks the
 * cached balance, awaits the economy purchase and then runs the caller's callback; that callback
 * completes the tapped card and raises the obtained signal. A short balance, a failed purchase and
 * a failed write to storage are each told by a signal.
 */
#include "shop/purchases/BuyController.h"

#include "core/signals/UiSignalsShop.h"
#include "engine/storage/Files.h"
#include "services/SignalsVantorService.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/economy/EconomyManager.h"
#include "shop/cards/UiShopItemHorizontalPackCardController.h"
#include "shop/cards/UiShopItemVerticalCardController.h"
#include "shop/currency/BalanceCurrency.h"

namespace zibbo {

COMPONENT(BuyController)

void BuyController::OnStart() {
    UiSignalsShop::_OnClickTryBuyMonsterPiece.Add(this, &BuyController::OnTryBuyMonsterPiece);
    UiSignalsShop::_OnClickTryBuyMonsterPack.Add(this, &BuyController::OnTryBuyMonsterPack);
}

void BuyController::OnTryBuyMonsterPiece(const Shared<ShopItemVerticalCardData>& data) {
    OnTryBuy(data->PurchaseData, [data] {
        // The creator sells pieces too, so the card that was tapped last may be another piece's.
        if (const auto card = UiShopItemVerticalCardController::itemToBuy; card && card->Sells(*data)) {
            card->CompleteBuy();
        }
        UiSignalsShop::OnObtainedMonsterPiece(data);
    });
}

void BuyController::OnTryBuyMonsterPack(const Shared<ShopItemHorizontalCardData>& data) {
    OnTryBuy(data->PurchaseData, [data] {
        if (const auto card = UiShopItemHorizontalPackCardController::itemToBuy) {
            card->CompleteBuy();
        }
        UiSignalsShop::OnObtainedMonsterPack(data);
    });
}

Task<> BuyController::OnTryBuy(Shared<PurchaseData> purchaseData, std::function<void()> callbackSuccess) {
    // A request made while another is awaited is dropped without a signal.
    if (buying) {
        co_return;
    }
    const CurrencyType currency = purchaseData->currencyType;
    // The cached balance is compared, so a short one never reaches the economy call. Equality
    // passes: with 50 coins, a price of 50 goes on and 51 stops here.
    if (BalanceCurrency::GetCached(currency) < purchaseData->amount) {
        if (currency == CurrencyType::SCARE_GEM) {
            UiSignalsShop::OnNotEnoughScareGem();
        } else if (currency == CurrencyType::MONSTER_COIN) {
            UiSignalsShop::OnNotEnoughMonsterCoin();
        }
        co_return;
    }
    // No await lies between the check of `buying` and this line, so another request cannot start
    // in between on the same thread.
    buying = true;
    bool bought = false;
    bool stored = true;
    try {
        if (const auto result = co_await EconomyManager::Instance->MakeVirtualPurchaseAsync(purchaseData->purchaseId)) {
            if (callbackSuccess) {
                callbackSuccess();
            }
            AnalitycsManager::SendTransactionVirtualCurrency(*result);
            bought = true;
        }
    } catch (const std::exception& error) {
        Log::CurrentException("BuyController");
        // Only a storage failure clears `stored`; an empty result leaves it true.
        stored = !Files::IsStorageFailure(error);
    }
    // Reached after a caught exception too; if the flag stayed set, each later purchase would be
    // dropped.
    buying = false;
    if (!bought) {
        // An empty result and errors other than storage ones are both announced as a missing
        // connection.
        stored ? SignalsVantorService::OnHasConexion(false) : UiSignalsShop::OnPurchaseNotSaved();
    }
}

}  // namespace zibbo
