/*
 * Turns marked-up text into styled letters in one pass from the front, and escapes plain text so
 * that the pass gives it back unchanged. The open tags are kept beside the loop, and each letter
 * takes a copy of the style in force when it is read.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view ESCAPED = "<lt>";

struct OpenTags {
    int bold = 0;
    std::vector<Color> colors;

    // Bold is a count and colours are a stack, so that closing an inner tag brings back the outer
    // style.
    StyledLetter Style(char32_t code) const {
        return {code, bold > 0, colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

    /// False for a tag that means nothing.
    bool Apply(std::string_view tag) {
        constexpr std::string_view COLOR = "color=";
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            // A stray closing tag must not go below zero, or it would cancel the next opening one.
            bold = std::max(bold - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) {
                colors.pop_back();
            }
        } else if (const auto color = tag.starts_with(COLOR) ? Color::Parse(tag.substr(COLOR.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

std::vector<StyledLetter> ReadLetters(std::string_view text, bool readTags) {
    std::vector<StyledLetter> letters;
    OpenTags open;
    while (!text.empty()) {
        const size_t close = readTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (readTags && text.starts_with(ESCAPED)) {
            text.remove_prefix(ESCAPED.size());
            letters.push_back(open.Style('<'));
        } else if (close != std::string_view::npos && open.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // An unclosed or unknown tag gives up just its "<" here; the rest is then read as
            // ordinary letters.
            letters.push_back(open.Style(Utf8::TakeLetter(text)));
        }
    }
    return letters;
}

std::string EscapeTags(std::string_view text) {
    std::string escaped;
    // The loop needs a reference, since the view made from the letter points at it. Going by bytes
    // is enough, because UTF-8 never uses the byte of "<" inside a longer letter.
    for (const char& letter : text) {
        escaped += letter == '<' ? ESCAPED : std::string_view(&letter, 1);
    }
    return escaped;
}

}  // namespace engine
