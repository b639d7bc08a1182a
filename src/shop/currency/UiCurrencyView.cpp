/*
 * Spreads balances over the counters found below this node, matching them by the name of their
 * currency. The list is gathered once at creation, so counters added later are not reached, and a
 * call made before then changes nothing.
 */
#include "shop/currency/UiCurrencyView.h"

#include "core/signals/UiSignals.h"

namespace zibbo {

COMPONENT(UiCurrencyView)

void UiCurrencyView::OnCreate() {
    m_UiCurrencyItemViews = node->GetAllInChildren<UiCurrencyItemView>();
    // Subscribed at creation and not on enable, since a hidden node must still hear the signal
    // that shows it again.
    UiSignals::_OnShowCurrencyBar.Add(this, [this](bool shown) { node->SetActive(shown); });
}

void UiCurrencyView::SetBalance(std::string_view currencyId, std::int64_t balance) {
    for (const Ref<UiCurrencyItemView>& item : m_UiCurrencyItemViews) {
        // The loop goes on after a match, so several counters of one currency stay equal.
        if (EnumName(item->Currency()) == currencyId) {
            item->SetAmount(balance);
        }
    }
}

void UiCurrencyView::SetBalances(const std::vector<backend::Balance>& balances) {
    std::string held;
    for (const auto& [currencyId, balance] : balances) {
        SetBalance(currencyId, balance);
        if (balance > 0) {
            // Builds a list such as "A:5, B:2" for the log. Balances of 0 are displayed but left
            // out of it.
            held += fmt::format("{}{}:{}", held.empty() ? "" : ", ", currencyId, balance);
        }
    }
    if (held.empty()) {
        Log::Info("Currency balances updated -- none found.");
    } else {
        Log::Info("Currency balances updated. Value(s): {}", held);
    }
}

void UiCurrencyView::ClearBalances() {
    for (const Ref<UiCurrencyItemView>& item : m_UiCurrencyItemViews) {
        item->SetAmount(0);
    }
}

Ref<UiCurrencyItemView> UiCurrencyView::GetCurrencyItemView(std::string_view id) const {
    const auto found = std::ranges::find_if(m_UiCurrencyItemViews,
                                            [id](const auto& item) { return EnumName(item->Currency()) == id; });
    // Gives the first match, or an empty Ref that the caller has to test.
    return found == m_UiCurrencyItemViews.end() ? Ref<UiCurrencyItemView>() : *found;
}

}  // namespace zibbo
