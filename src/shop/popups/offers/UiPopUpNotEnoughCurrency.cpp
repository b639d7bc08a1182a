/*
 * The button closes the popup, after raising the tab signal first if `navigateToTab` is set.
 */
#include "shop/popups/offers/UiPopUpNotEnoughCurrency.h"

#include "core/signals/UiSignalsShop.h"

namespace zibbo {

COMPONENT(UiPopUpNotEnoughCurrency)

void UiPopUpNotEnoughCurrency::OnCreate() {
    UiPopUpBase::OnCreate();
    btnGetMore->onClick.Add(this, [this] {
        if (navigateToTab) {
            UiSignalsShop::OnNavigateToTab(tabIndex);
        }
        Disable();
    });
}

}  // namespace zibbo
