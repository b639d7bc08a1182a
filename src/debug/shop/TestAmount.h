#pragma once

#include "shop/currency/UiCurrencyItemView.h"

namespace zibbo::test {

/// Sends a test amount to a counter, if there is one and the amount has changed.
inline void ShowIfChanged(const Ref<UiCurrencyItemView>& view, int amount, int& previous) {
    if (view && amount != previous) {
        previous = amount;
        view->SetAmount(amount);
    }
}

}  // namespace zibbo::test
