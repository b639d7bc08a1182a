#pragma once

#include "core/widgets/UiAmountSacle.h"
#include "engine/ui/Text.h"
#include "services/economy/CurrencyType.h"

namespace zibbo {

/// The counter of one currency, and the place that its bursts fly to.
class UiCurrencyItemView : public Component, public ILongAmount {
public:
    CurrencyType Currency() const { return currency; }

    void SetAmount(std::int64_t amount) override;
    /// It keeps no amount.
    std::int64_t GetAmount() override { return -1; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AnswerQuery(CurrencyType asked, const std::function<void(Ref<Node>)>& answer) const;

    CurrencyType currency = CurrencyType::NONE;
    Ref<Text> balanceField;
    FIELDS(currency, balanceField)

    Ref<UiAmountSacle> uiAmountSacle;
    Ref<Node> rectTransform;  ///< The row that it stands in.
};

}  // namespace zibbo
