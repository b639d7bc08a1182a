/*
 * Converts text without regard to locale: ASCII upper case, whole decimal numbers and Base64 in
 * both directions. The parsers strip blanks first and throw `std::invalid_argument` for malformed
 * input instead of returning a partial result.
 */
#include "core/utils/TextUtils.h"

#include <charconv>

#include "core/Game.h"

namespace zibbo {
namespace {

constexpr std::string_view BLANKS = " \t\n\v\f\r";

}  // namespace

std::string TextUtils::ToUpper(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

int TextUtils::ParseInt(std::string_view text) {
    // In text of blanks alone the search finds nothing, and `std::min` turns that into the full
    // length. The text becomes empty, which `from_chars` rejects.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The first test catches a missing number or one too large for an int, the second anything
    // left over, such as the "a" of "12a".
    if (error != std::errc() || end != text.end()) {
        throw std::invalid_argument("The text is not a decimal number");
    }
    return number;
}

namespace {
constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string TextUtils::DecodeBase64(std::string_view text) {
    constexpr int DIGIT_BITS = 6;
    constexpr int BYTE_BITS = 8;

    const std::string padded = WithoutBlanks(text);
    const std::string digits = padded.substr(0, padded.find_last_not_of('=') + 1);
    // Padding must fill the last group of four and be at most two signs long; a "=" between digits
    // fails the alphabet test.
    if (padded.size() % 4 != 0 || padded.size() - digits.size() > 2 ||
        digits.find_first_not_of(DIGITS) != std::string::npos) {
        throw std::invalid_argument("The text is not Base64");
    }
    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        // Old bits may stay above the current ones, because the cast to char keeps the low eight.
        // For "TQ==", T is 19 and Q is 16: 19 * 64 + 16 = 1232 in 12 bits, and shifting out 4
        // gives 77, "M". The 4 bits left over are dropped.
        bits = (bits << DIGIT_BITS) | DIGITS.find(digit);
        bitCount += DIGIT_BITS;
        if (bitCount >= BYTE_BITS) {
            bitCount -= BYTE_BITS;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

std::string TextUtils::EncodeBase64(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // Without the unsigned cast, a byte from 0x80 up could be negative and overwrite the
            // bytes before it.
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0U);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // A group of n bytes needs n + 1 digits, and the rest is padding: the single byte "M"
            // gives "TQ==".
            text += i <= group.size() ? DIGITS[bits >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

std::string TextUtils::WithoutBlanks(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return BLANKS.find(c) != std::string_view::npos; });
    return kept;
}

}  // namespace zibbo
