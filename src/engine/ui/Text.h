#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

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
    /// Whether it stays inside its rectangle with no word split.
    bool Fits() const;
    /// Just before the first letter, half way up its line, in the node's own space.
    Vec2 StartPoint() const;
    /// Just after the last letter, half way up its line, in the node's own space.
    Vec2 EndPoint() const;

    void Draw(DrawList& list, const Affine& matrix, Color tint) const override;
    Vec2 PreferredSize() const override;

private:
    /// All that the lines depend on, besides the letters.
    struct Setting {
        Vec2 box;
        float size = 0;
        float minSize = 0;
        float lineSpacing = 0;
        bool wrap = false;

        bool operator==(const Setting&) const = default;
    };
    struct Typeset {
        std::string text;
        bool richText = false;
        Setting setting;
        TextBlock block;
        float size = 0;
        float preferredHeight = 0;
        bool fits = true;

        void SetAt(float fontSize);
    };

    /// Worked out only when it is asked for and something has changed.
    const Typeset& Shaped() const;
    /// The left end of a line, half way up it.
    Vec2 LineStart(size_t line) const;
    void DrawLetters(DrawList& list, Color tint, bool asOutline) const;

    FIELDS_WITH(Graphic, text, size, minSize, align, wrap, richText, lineSpacing, outline, outlineColor)

    mutable Typeset typeset;
};

}  // namespace engine
