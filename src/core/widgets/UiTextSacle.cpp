/*
 * Sizes the box by counting letters, not by measuring the text, then passes the text on unchanged.
 */
#include "core/widgets/UiTextSacle.h"

#include "engine/ui/Utf8.h"

namespace zibbo {

COMPONENT(UiTextSacle)

void UiTextSacle::SetText(const std::string& value) const {
    constexpr char32_t LAST_NARROW_LETTER = 0xFFFF;
    float length = 0;
    for (const char32_t letter : Utf8::Decode(value)) {
        length += letter > LAST_NARROW_LETTER ? 2 : 1;
    }
    // An empty text makes the box one increment narrower than `_padding`.
    targetScale->Rect().SetSizeDelta(_padding + Vec2(incrementPerDigit * (length - 1), 0));
    text->SetText(value);
}

}  // namespace zibbo
