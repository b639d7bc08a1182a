#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// UTF-8 text in its node's rectangle. Text that does not fit spills over; it is never cut.
class Text : public Graphic {
public:
    Text();

    std::string text;
    float size = 28;
    float minSize = 0;  ///< Above 0, the text shrinks as far as this to fit.
    Alignment align = Alignment::Center;
    bool wrap = true;
    bool richText = true;  ///< Reads <b> and <color=...>. Turn it off for anything a player typed.
    float lineSpacing = 1;
    float outline = 0;
    Color outlineColor;

    /// Moves each visible letter, counted from 0, when set.
    std::function<Vec2(int letter)> letterOffset;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }
    /// What a player reads: the text without its tags.
    std::string PlainText() const;
    bool Fits() const;

    void Draw(DrawList& list, const Affine& matrix, Color tint) const override;
    Vec2 PreferredSize() const override;

private:
    FIELDS_WITH(Graphic, text, size, minSize, align, wrap, richText, lineSpacing, outline, outlineColor)
};

}  // namespace engine
