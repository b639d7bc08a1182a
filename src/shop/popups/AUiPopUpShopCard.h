#pragma once

#include "core/popups/UiPopUpBase.h"

namespace zibbo {

/// Base of the popups that offer or hand over what one shop card holds.
template <class CardData>
class AUiPopUpShopCard : public UiPopUpBase {
public:
    /// Called once the popup is shown.
    virtual void Init(Shared<CardData> data) = 0;
};

}  // namespace zibbo
