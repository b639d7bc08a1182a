#pragma once

#include "core/popups/UiPopUpBase.h"
#include "shop/records/ShopTab.h"

namespace zibbo {

/// Says that a balance is short, and may lead to the tab that tops it up.
class UiPopUpNotEnoughCurrency : public UiPopUpBase {
protected:
    void OnCreate() override;

private:
    Ref<Button> btnGetMore;
    bool navigateToTab = false;
    ShopTab tabIndex = ShopTab::NONE;
    FIELDS_WITH(UiPopUpBase, btnGetMore, navigateToTab, tabIndex)
};

}  // namespace zibbo
