/*
 * Accepting only closes the popup; unlike the vertical one, it credits nothing.
 */
#include "shop/popups/offers/UiPopUpObtainedRealPurchaseHorizontal.h"

namespace zibbo {

COMPONENT(UiPopUpObtainedRealPurchaseHorizontal)

void UiPopUpObtainedRealPurchaseHorizontal::OnCreate() {
    UiPopUpBase::OnCreate();
    btnAccept->onClick.Add(this, [this] { Disable(); });
}

}  // namespace zibbo
