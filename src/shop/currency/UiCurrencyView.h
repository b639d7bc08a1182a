#pragma once

#include "backend/Economy.h"
#include "shop/currency/UiCurrencyItemView.h"

namespace zibbo {

/// A row of counters. A currency's id is its name in `CurrencyType`.
class UiCurrencyView : public Component {
public:
    void SetBalance(std::string_view currencyId, std::int64_t balance);
    void SetBalances(const std::vector<backend::Balance>& balances);
    void ClearBalances();
    /// Empty when the row has no such counter.
    Ref<UiCurrencyItemView> GetCurrencyItemView(std::string_view id) const;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<UiCurrencyItemView>> m_UiCurrencyItemViews;
};

}  // namespace zibbo
