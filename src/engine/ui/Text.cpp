/*
 * Lays out a text in its node's box, shrinking it if allowed, and draws it letter by letter. The
 * layout is cached in one shared record that is refreshed on demand by comparing it with the
 * current text and settings. Methods that read the record directly rely on a refresh made just
 * before. Line breaks and widths are held in ems and multiplied by the font size where they are
 * used.
 */
#include "engine/ui/Text.h"

#include <limits>
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

/// Units that a text may overrun its box by, so that rounding never wraps a line.
constexpr float SLACK = 0.5F;
/// Ems added on every side of a bold letter.
constexpr float BOLD_WEIGHT = 0.022F;

}  // namespace

COMPONENT(Text)

Text::Text() : outlineColor(Color::Parse("ink").value_or(Color::Black())) {
    raycastTarget = false;
}

void Text::Typeset::SetAt(float fontSize) {
    size = fontSize;
    // The block wraps in ems: a box 100 wide at size 20 allows 100.5 / 20 = 5.025.
    block.Wrap(setting.wrap ? (setting.box.x + SLACK) / size : std::numeric_limits<float>::infinity());
    const Vec2 spare = setting.box + SLACK - block.Size(setting.lineSpacing) * size;
    // Breaking inside a word counts as not fitting, so shrinking is tried before a split word is
    // accepted.
    fits = block.Lines().empty() || (spare.x >= 0 && spare.y >= 0 && !block.SplitsAWord());
}

const Text::Typeset& Text::Shaped() const {
    const Setting setting{node->Rect().Size(), size, minSize, lineSpacing, wrap};
    // Parsing depends only on the text and its tag mode, so a mere resize skips it and wraps the
    // same block again.
    if (typeset.text != text || typeset.richText != richText) {
        typeset = {.text = text, .richText = richText, .block = TextBlock(text, richText)};
    }
    if (typeset.setting != setting) {
        typeset.setting = setting;
        typeset.SetAt(size);
        // Taken at the full size, before any shrinking, so that the preferred height doesn't
        // follow the shrunken result.
        typeset.preferredHeight = typeset.block.Size(lineSpacing).y * size;
        // Goes down a unit at a time and ends on the minimum itself: from 20.5 with a minimum of
        // 18 it tries 19.5, 18.5 and 18. A minimum of 0 turns shrinking off, and text too long
        // even for the minimum stays at it.
        while (!typeset.fits && minSize > 0 && typeset.size > minSize) {
            typeset.SetAt(std::max(typeset.size - 1, minSize));
        }
    }
    return typeset;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const StyledLetter& letter : ReadLetters(text, richText)) {
        Utf8::Append(plain, letter.code);
    }
    return plain;
}

bool Text::Fits() const {
    return Shaped().fits;
}

Vec2 Text::PreferredSize() const {
    const Typeset& shaped = Shaped();
    return {shaped.block.NaturalWidth() * size, shaped.preferredHeight};
}

// Gives the left end of a line at half its height. It reads the cached layout, so the caller must
// have refreshed it.
Vec2 Text::LineStart(size_t line) const {
    const TextBlock& block = typeset.block;
    const Rect box = node->Rect().Local();
    const float lineHeight = TextBlock::LINE_HEIGHT * typeset.size;
    // An empty text counts as one line of no width, so its start and end points still follow the
    // alignment.
    const Vec2 used = block.Lines().empty() ? Vec2(0, lineHeight)
                                            : Vec2(block.Lines()[line].width, block.Size(lineSpacing).y) * typeset.size;
    const Vec2 before = (box.Size() - used) * SpareRoomBefore(align);
    // With a line height of 12 and a spacing of 1.5, the first line's middle is 6 below the top of
    // the text and the second's is 12 * (0.5 + 1.5) = 24 below.
    return {box.x + before.x, box.Max().y - before.y - lineHeight * (0.5F + static_cast<float>(line) * lineSpacing)};
}

Vec2 Text::StartPoint() const {
    Shaped();
    return LineStart(0);
}

Vec2 Text::EndPoint() const {
    const auto& lines = Shaped().block.Lines();
    return lines.empty() ? LineStart(0) : LineStart(lines.size() - 1) + Vec2(lines.back().width * typeset.size, 0);
}

void Text::Draw(DrawList& list, const Affine& matrix, Color tint) const {
    Shaped();
    list.SetTransform(matrix);
    // The whole outline goes down first, so that no letter's outline covers its neighbour's face.
    if (outline > 0) {
        DrawLetters(list, tint, true);
    }
    DrawLetters(list, tint, false);
}

void Text::DrawLetters(DrawList& list, Color tint, bool asOutline) const {
    Font& font = Font::Default();
    const TextBlock& block = typeset.block;
    const float em = typeset.size;
    int visible = 0;
    for (size_t line = 0; line < block.Lines().size(); ++line) {
        // Lowered by half a capital's height, so that capitals stand centred on the line's middle.
        Vec2 pen = LineStart(line) - Vec2(0, font.CapHeight() * em / 2);
        for (size_t i = block.Lines()[line].begin; i < block.Lines()[line].end; ++i) {
            if (const StyledLetter& letter = block.Letters()[i]; letter.code > ' ') {
                // The index counts drawn letters without spaces. It advances even for letters
                // culled below and restarts in each pass, so a letter's outline and face get the
                // same index.
                const Vec2 at = letterOffset ? pen + letterOffset(visible++) : pen;
                // The text's own alpha is taken out here because it is multiplied in when drawing;
                // otherwise 0.5 would come out as 0.25.
                const Color own = asOutline ? outlineColor : letter.color.value_or(color.WithAlpha(1));
                // The outline of a shrunken text shrinks with it.
                const float fat = (letter.bold ? BOLD_WEIGHT * em : 0) + (asOutline ? outline * em / size : 0);
                if (list.IsVisible(Rect::FromCenter(at, Vec2(3 * em)))) {
                    font.Draw(list, letter.code, at, em, own.WithAlpha(own.a * color.a) * tint, fat);
                }
            }
            // Spaces and culled letters still move the pen.
            pen.x += block.Advance(i) * em;
        }
    }
}

}  // namespace engine
