#pragma once

#include "engine/Engine.h"

namespace engine {

/// One letter of a text, with the style that its tags give it.
struct StyledLetter {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// With `readTags`, <b> and <color=...> style what follows up to their closing tags. Any other tag stays as text.
std::vector<StyledLetter> ReadLetters(std::string_view text, bool readTags);

/// Rich text that reads as exactly this text: each "<" becomes the tag <lt>.
std::string EscapeTags(std::string_view text);

}  // namespace engine
