#include "shop/cards/UiShopItemControllerBase.h"

#include "core/signals/UiSignalsLoadingScreen.h"
#include "core/signals/UiSignalsShop.h"
#include "services/SignalsVantorService.h"
#include "shop/purchases/SignalsIAP.h"

namespace zibbo {

void UiShopItemControllerBase::ShowFace(const ShopItemData& item) {
    node->SetName(item.purchaseId);
    image->sprite = item.ImageSprite;
    if (item.ImageBGSprite) {
        imageBg->sprite = item.ImageBGSprite;
    }
    percent->node->Parent()->SetActive(item.percent > 0);
    percent->SetText(fmt::format("-{}%", item.percent));
}

void UiShopItemControllerBase::ShowPreviousAmount(const Ref<Text>& text, int amount) {
    if (text) {
        text->node->SetActive(amount > 0);
        text->SetText(std::to_string(amount));
    }
}

void UiShopItemControllerBase::ShowStorePrice(const Ref<Text>& text, const PurchaseData& purchase) {
    SignalsIAP::QueryProduct(purchase.storeIdentifier, [text](const std::optional<backend::Product>& product) {
        if (product) {
            text->SetText(product->metadata.localizedPriceString);
        }
    });
}

void UiShopItemControllerBase::SetTapAction(std::function<void()> action) {
    btnShop->onClick.RemoveAll(this);
    if (action) {
        btnShop->onClick.Add(this, std::move(action));
    }
}

void UiShopItemControllerBase::StartRealPurchase(const PurchaseData& purchase) {
    constexpr float PROGRESS_IN_STORE = 0.8F;
    UiSignalsShop::OnShowVignette(true);
    UiSignalsLoadingScreen::OnChangeProgress(PROGRESS_IN_STORE);
    UiSignalsShop::_OnCompletedRealPurchase.Add(this, &UiShopItemControllerBase::OnCompletedRealPurchase);
    UiSignalsShop::_OnFailedRealPurchase.Add(this, &UiShopItemControllerBase::OnFailedRealPurchase);
    UiSignalsShop::OnClickRealPurchase(purchase.storeIdentifier, purchase.purchaseId);
}

Task<> UiShopItemControllerBase::OnCompletedRealPurchase() {
    co_await EndRealPurchase();
    if (IsAlive()) {
        OnObtainedRealPurchase();
    }
}

Task<> UiShopItemControllerBase::OnFailedRealPurchase(bool showAlert) {
    co_await EndRealPurchase();
    if (showAlert) {
        SignalsVantorService::OnHasConexion(false);
    }
}

Task<> UiShopItemControllerBase::EndRealPurchase() {
    UiSignalsShop::_OnCompletedRealPurchase.RemoveAll(this);
    UiSignalsShop::_OnFailedRealPurchase.RemoveAll(this);
    UiSignalsLoadingScreen::OnChangeProgress(1);
    co_await Delay(300ms);
    UiSignalsShop::OnShowVignette(false);
}

}  // namespace zibbo
