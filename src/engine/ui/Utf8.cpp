/*
 * Converts between UTF-8 and code points one letter at a time, with Decode and Encode as loops
 * over TakeLetter and Append. TakeLetter removes at least one byte from the caller's view, which
 * is what ends Decode's loop.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace engine::Utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_LETTER = 0x10FFFF;

// A lead byte starts with as many ones as the sequence has bytes; each byte after it is 10xxxxxx.
constexpr int TAIL_BITS = 6;
constexpr unsigned TAIL_MARK = 0x80;
constexpr unsigned TAIL_MASK = 0x3F;

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

}  // namespace

char32_t TakeLetter(std::string_view& text) {
    const int length = LeadingOnes(text.front());
    // For the bytes C3 A9 the length is 2, the mask 1F leaves 3, and the tail adds 29 below it: 3
    // << 6 | 29 gives E9.
    char32_t letter = static_cast<unsigned char>(text.front()) & (0x7FU >> length);
    text.remove_prefix(1);
    if (length == 1 || length > 4) return REPLACEMENT;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the view, so it is read next as a start of
        // its own.
        if (text.empty() || LeadingOnes(text.front()) != 1) return REPLACEMENT;
        letter = letter << TAIL_BITS | (static_cast<unsigned char>(text.front()) & TAIL_MASK);
        text.remove_prefix(1);
    }
    return letter <= LAST_LETTER ? letter : REPLACEMENT;
}

void Append(std::string& text, char32_t letter) {
    const int tails = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
    // The cast keeps the low byte: one tail gives C0, two E0 and three F0.
    const unsigned lead = tails == 0 ? 0 : 0xFF80U >> tails;
    text += static_cast<char>(lead | letter >> (tails * TAIL_BITS));
    for (int i = tails - 1; i >= 0; --i) {
        text += static_cast<char>(TAIL_MARK | (letter >> (i * TAIL_BITS) & TAIL_MASK));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        letters += TakeLetter(text);
    }
    return letters;
}

std::string Encode(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        Append(text, letter);
    }
    return text;
}

}  // namespace engine::Utf8
