/*
 * Writes one currency's amount into its label and, while enabled, answers queries for that
 * currency with its own node, which serves as the particles' target.
 */
#include "shop/currency/UiCurrencyItemView.h"

#include "core/signals/UiSignals.h"
#include "engine/ui/Layout.h"

namespace zibbo {

COMPONENT(UiCurrencyItemView)

void UiCurrencyItemView::SetAmount(std::int64_t amount) {
    balanceField->SetText(std::to_string(amount));
    // This component is optional on the node.
    if (uiAmountSacle) {
        uiAmountSacle->SetAmount(amount);
    }
    if (rectTransform) {
        // The new number may be wider or narrower, so the row around it is laid out again.
        Layout::Rebuild(rectTransform);
    }
}

void UiCurrencyItemView::OnCreate() {
    uiAmountSacle = node->Get<UiAmountSacle>();
    rectTransform = node->Parent();
}

void UiCurrencyItemView::OnEnable() {
    UiSignals::_QueryCurrencyUiTransform.Add(this, &UiCurrencyItemView::AnswerQuery);
}

void UiCurrencyItemView::OnDisable() {
    UiSignals::_QueryCurrencyUiTransform.RemoveAll(this);
}

void UiCurrencyItemView::AnswerQuery(CurrencyType asked, const std::function<void(Ref<Node>)>& answer) const {
    if (asked == currency) {
        answer(node);
    }
}

}  // namespace zibbo
