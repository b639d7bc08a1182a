#pragma once

#include "engine/ui/RichText.h"

namespace engine {

/// A text broken into lines. Its measures are in ems, so they hold for any font size.
class TextBlock {
public:
    static constexpr float LINE_HEIGHT = 1.15F;

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    TextBlock() = default;
    TextBlock(std::string_view text, bool readTags);

    /// Breaks at line feeds, and before the word that would pass `maxWidth`. A word too long for any line is split.
    void Wrap(float maxWidth);

    const std::vector<StyledLetter>& Letters() const { return letters; }
    const std::vector<Line>& Lines() const { return lines; }
    /// From a letter's origin to the next one's.
    float Advance(size_t letter) const { return advances[letter]; }
    Vec2 Size(float lineSpacing) const;
    /// The width of its longest line when nothing is wrapped.
    float NaturalWidth() const { return naturalWidth; }
    bool SplitsAWord() const { return splitsAWord; }

private:
    /// Adds the line that starts at `begin`, and returns where the next one starts.
    size_t TakeLine(size_t begin, float maxWidth);

    std::vector<StyledLetter> letters;
    std::vector<float> advances;
    std::vector<Line> lines;
    float naturalWidth = 0;
    bool splitsAWord = false;
};

}  // namespace engine
