#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// Makes each letter of a text wobble on its own.
class MovingLetters : public Component {
public:
    Vec2 Wobble(float time) const { return {std::sin(offsetX * time), std::cos(offsetY * time)}; }

private:
    void OnEnable() override;
    void OnDisable() override { text->letterOffset = nullptr; }

    Ref<Text> text;
    /// Radians a second.
    float offsetX = 5;
    float offsetY = 5;
    FIELDS(text, offsetX, offsetY)
};

}  // namespace zibbo
