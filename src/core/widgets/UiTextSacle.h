#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// Shows a text, and widens a box to hold it.
class UiTextSacle : public Component {
public:
    void SetText(const std::string& value) const;

private:
    Ref<Text> text;
    Ref<Node> targetScale;
    float incrementPerDigit = 0;
    Vec2 _padding{0};  ///< The box's size for one letter.
    FIELDS(text, targetScale, incrementPerDigit, _padding)
};

}  // namespace zibbo
