/*
 * Decodes UTF-8 into UTF-16 units, XORs each unit with the key and encodes the result as UTF-8
 * again. The XOR can produce lone surrogates, so the decoder and encoder both let them through as
 * three-byte sequences. Rejecting them on either side would break the way back.
 */
#include "core/files/Scrambler.h"

#include <bit>

namespace zibbo {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = (1 << SURROGATE_BITS) - 1;
constexpr int TRAIL_BITS = 6;
constexpr char32_t TRAIL_MASK = (1 << TRAIL_BITS) - 1;

/// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the sequence length: 0xE2 is 11100010, so three bytes. Zero means
    // ASCII. A stray trail byte, a length over four or a sequence cut short uses up one byte and
    // yields the replacement character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return length == 0 ? lead : REPLACEMENT;
    }
    // Strips the length bits: 0xC3 leaves 3, and the trail 0xA9 adds 0x29, so 3 << 6 | 0x29 is
    // 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (const char trail : text.substr(1, length - 1)) {
        character = character << TRAIL_BITS | (static_cast<unsigned char>(trail) & TRAIL_MASK);
    }
    text.remove_prefix(length);
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int trails = (character >= 0x80) + (character >= 0x800) + (character >= FIRST_PAIRED);
    // Only the low byte survives the cast: two trails give 0x3FE0, so the mark is 0xE0.
    const char32_t leadMark = trails == 0 ? 0 : 0xFF80 >> trails;
    text += static_cast<char>(leadMark | character >> (TRAIL_BITS * trails));
    for (int trail = trails - 1; trail >= 0; --trail) {
        text += static_cast<char>(0x80 | (character >> (TRAIL_BITS * trail) & TRAIL_MASK));
    }
}

std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character < FIRST_PAIRED) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(HIGH_SURROGATE + ((character - FIRST_PAIRED) >> SURROGATE_BITS));
            // The low ten bits need no subtraction, as those of 0x10000 are zero: 0x1F600 becomes
            // 0xD83D, 0xDE00.
            units += static_cast<char16_t>(LOW_SURROGATE + (character & SURROGATE_MASK));
        }
    }
    return units;
}

std::string FromUnits(const std::u16string& units) {
    std::string text;
    for (std::size_t index = 0; index < units.size(); ++index) {
        char32_t character = units[index];
        const char32_t next = units[index + 1];  // A string always has its terminator.
        // The XOR may put a high unit before a low one by chance; the merged character splits into
        // the same two units when read back.
        if ((character & ~SURROGATE_MASK) == HIGH_SURROGATE && (next & ~SURROGATE_MASK) == LOW_SURROGATE) {
            character = FIRST_PAIRED + ((character & SURROGATE_MASK) << SURROGATE_BITS | (next & SURROGATE_MASK));
            ++index;
        }
        AppendCharacter(text, character);
    }
    return text;
}

}  // namespace

std::string Scramble(std::string_view text, int key) {
    std::u16string units = ToUnits(text);
    for (char16_t& unit : units) {
        unit ^= static_cast<char16_t>(key);
    }
    return FromUnits(units);
}

}  // namespace zibbo
