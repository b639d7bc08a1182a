/*
 * Checks line breaking, shrinking to fit and style tags, on text blocks directly or on a label
 * built in a scene.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Utf8.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TextTest = EngineTest;

// The width is given as a sample text, so the tests don't depend on the font's measurements. The
// small extra keeps a line exactly as wide as the sample from breaking through rounding.
std::vector<std::string> LinesOf(std::string_view text, std::string_view widestLine) {
    TextBlock block(text, false);
    block.Wrap(TextBlock(widestLine, false).NaturalWidth() + 0.05F);
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : block.Lines()) {
        // Line positions count letters, not bytes, so the text is decoded before it is cut and
        // encoded again afterwards.
        lines.push_back(Utf8::Encode(Utf8::Decode(text).substr(line.begin, line.end - line.begin)));
    }
    return lines;
}

TEST_F(TextTest, LinesBreakBetweenWordsWhereTheyCan) {
    using testing::ElementsAre;
    EXPECT_THAT(LinesOf("one two one two", "one two"), ElementsAre("one two", "one two"));
    EXPECT_THAT(LinesOf("a\n\nb", "wide"), ElementsAre("a", "", "b"));
    // A word too long for the line is broken between letters. The last case shows that each line
    // takes at least one letter, however narrow the width.
    EXPECT_THAT(LinesOf("ööööö", "öö"), ElementsAre("öö", "öö", "ö"));
    EXPECT_THAT(LinesOf("Très bien !", "Très bien"), ElementsAre("Très", "bien !"));
    EXPECT_THAT(LinesOf("ab", ""), ElementsAre("a", "b"));
}

TEST_F(TextTest, ShrinksToFitButNoFurtherThanItsMinimum) {
    const Ref<Text> label = Build("- {rect: {size: [150, 100]}, Text: {text: Einstellungen, size: 40}}")->Get<Text>();
    EXPECT_FALSE(label->Fits());
    // Shrinking stops at minSize: 35 is still too large for a width of 150, while 12 leaves enough
    // room to shrink.
    label->minSize = 35;
    EXPECT_FALSE(label->Fits());
    label->minSize = 12;
    EXPECT_TRUE(label->Fits());
}

TEST_F(TextTest, TagsStyleLettersUnlessRichTextIsOff) {
    const std::string_view text = "<b>a<color=gold>b</color></b>c<3 <i>";
    const std::vector<StyledLetter> letters = ReadLetters(text, true);
    // Tags yield no letters of their own, so a, b and c are at 0, 1 and 2. The "<3" and the final
    // "<i>" stay as plain text.
    EXPECT_TRUE(letters[0].bold && !letters[0].color);
    EXPECT_EQ(letters[1].color, Color::Parse("gold"));
    EXPECT_FALSE(letters[2].bold || letters[2].color);

    const Ref<Text> label = Build("- Text:")->Get<Text>();
    label->text = text;
    EXPECT_EQ(label->PlainText(), "abc<3 <i>");
    label->richText = false;
    EXPECT_EQ(label->PlainText(), text);
}

}  // namespace
}  // namespace engine
