/*
 * Measures a text's letters once and then breaks it into lines, each a range of indexes into the
 * stored letters. The constructor fills the letters and their advances, and wraps once with no
 * limit to learn the natural width. A later Wrap redoes just the lines, calling TakeLine until the
 * letters run out.
 */
#include "engine/ui/TextBlock.h"

#include <limits>
#include <numeric>
#include "engine/render/Font.h"

namespace engine {

TextBlock::TextBlock(std::string_view text, bool readTags) : letters(ReadLetters(text, readTags)) {
    constexpr float BOLD_SPACING = 0.03F;
    const Font& font = Font::Default();
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].code;
        // The last letter has no neighbour, so it gets no kerning.
        const float kerning = i + 1 < letters.size() ? font.Kerning(code, letters[i + 1].code) : 0;
        advances.push_back(code < ' ' ? 0 : font.Advance(code) + kerning + (letters[i].bold ? BOLD_SPACING : 0));
    }
    Wrap(std::numeric_limits<float>::infinity());
    naturalWidth = Size(1).x;
}

void TextBlock::Wrap(float maxWidth) {
    lines.clear();
    splitsAWord = false;
    for (size_t begin = 0; begin < letters.size();) {
        begin = TakeLine(begin, maxWidth);
    }
}

size_t TextBlock::TakeLine(size_t begin, float maxWidth) {
    // French sets a space before these, and they must not start a line.
    constexpr std::u32string_view CLOSING_MARKS = U"!?:;»";
    size_t end = begin;
    size_t lastWord = begin;
    for (float width = 0; end < letters.size() && letters[end].code != '\n'; ++end) {
        const char32_t code = letters[end].code;
        width += advances[end];
        // A line's first letter is never tested, so each call takes at least one letter and Wrap
        // ends however small the limit. Spaces may hang over the edge.
        if (end == begin || code == ' ') {
            continue;
        }
        const char32_t before = letters[end - 1].code;
        if ((before == ' ' || before == '-') && CLOSING_MARKS.find(code) == std::u32string_view::npos) {
            lastWord = end;
        }
        if (width > maxWidth) {
            // With advances of 1 and a limit of 5, "ab cdef" passes the limit at "e". The last
            // word began at index 3, so the line ends there and no word is split.
            splitsAWord |= lastWord == begin;
            end = lastWord == begin ? end : lastWord;
            break;
        }
    }
    const size_t next = end < letters.size() && letters[end].code == '\n' ? end + 1 : end;
    // Spaces before a break do not count in the width. The next start is already fixed, so they do
    // not open the next line either.
    while (end > begin && end < letters.size() && letters[end - 1].code == ' ') {
        --end;
    }
    const auto used = std::span(advances).subspan(begin, end - begin);
    lines.push_back({begin, end, std::accumulate(used.begin(), used.end(), 0.0F)});
    return next;
}

Vec2 TextBlock::Size(float lineSpacing) const {
    if (lines.empty()) {
        return {0, 0};
    }
    return {std::ranges::max(lines, {}, &Line::width).width,
            LINE_HEIGHT * (1 + static_cast<float>(lines.size() - 1) * lineSpacing)};
}

}  // namespace engine
