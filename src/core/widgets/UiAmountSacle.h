#pragma once

#include "core/Game.h"
#include "core/widgets/ILongAmount.h"

namespace zibbo {

/// Widens a box to hold an amount. Someone else writes the amount.
class UiAmountSacle : public Component, public ILongAmount {
public:
    void SetAmount(std::int64_t amount) override;
    /// It keeps no amount.
    std::int64_t GetAmount() override { return -1; }

protected:
    void OnCreate() override;

private:
    static constexpr int NO_CAP = -1;

    Ref<Node> targetScale;
    float incrementPerDigit = 0;
    /// Group separators count as digits, and the box stops one short of this.
    int maxNumberOfDigits = NO_CAP;
    FIELDS(targetScale, incrementPerDigit, maxNumberOfDigits)

    Vec2 _originalSize{0};
};

}  // namespace zibbo
