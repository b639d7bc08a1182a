/*
 * Sets a box's width from the number of characters in an amount, measured from the size the box
 * had at creation.
 */
#include "core/widgets/UiAmountSacle.h"

namespace zibbo {

COMPONENT(UiAmountSacle)

namespace {

/// The length of "-1,234".
int GroupedLength(std::int64_t amount) {
    constexpr int GROUP = 3;
    const auto length = static_cast<int>(std::to_string(amount).size());
    const int digits = amount < 0 ? length - 1 : length;
    // -1234 has 5 characters and 4 digits, so (4 - 1) / 3 adds one separator: 6.
    return length + (digits - 1) / GROUP;
}

}  // namespace

void UiAmountSacle::OnCreate() {
    _originalSize = targetScale->Rect().SizeDelta();
}

void UiAmountSacle::SetAmount(std::int64_t amount) {
    const int length = GroupedLength(amount);
    const int counted = maxNumberOfDigits == NO_CAP ? length : std::min(length, maxNumberOfDigits - 1);
    // One character leaves the original width.
    targetScale->Rect().SetSizeDelta(_originalSize + Vec2(incrementPerDigit * static_cast<float>(counted - 1), 0));
}

}  // namespace zibbo
