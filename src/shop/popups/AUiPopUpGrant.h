#pragma once

#include "core/popups/UiPopUpBase.h"

namespace zibbo {

/// Base of a popup that announces a gift of gems and coins, and shows itself to do so.
class AUiPopUpGrant : public UiPopUpBase {
public:
    virtual void AddGemsAndCoins(int gems, int coins) = 0;
};

}  // namespace zibbo
