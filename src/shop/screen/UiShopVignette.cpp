/*
 * Listens to a static signal that switches the node and its optional image together, and starts
 * hidden by calling its own handler.
 */
#include "shop/screen/UiShopVignette.h"

#include "core/signals/UiSignalsShop.h"

namespace zibbo {

COMPONENT(UiShopVignette)

void UiShopVignette::OnCreate() {
    UiSignalsShop::_OnShowVignette.Add(this, &UiShopVignette::OnShowVignette);
    OnShowVignette(false);
}

void UiShopVignette::OnShowVignette(bool show) {
    node->SetActive(show);
    if (image) {
        image->SetEnabled(show);
    }
}

}  // namespace zibbo
