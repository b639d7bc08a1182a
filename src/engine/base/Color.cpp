/*
 * Converts colours between text and four float channels, and blends them. Parse first swaps a
 * palette name for its hex text, so names and hex digits go through the same checks.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include "engine/base/Math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    static const std::map<std::string_view, std::string_view> palette{
        {"ink", "#231437"},   {"night", "#2b1b54"}, {"dusk", "#4a2f8a"},    {"violet", "#7b52d1"}, {"lilac", "#c9b3f5"},
        {"cream", "#fff4dc"}, {"slime", "#7ddc3c"}, {"pumpkin", "#ff9626"}, {"berry", "#ff5c93"},  {"sky", "#43c6f0"},
        {"gold", "#ffd23c"},  {"white", "#ffffff"}, {"black", "#000000"},   {"clear", "#00000000"}};
    if (const auto named = palette.find(text); named != palette.end()) {
        text = named->second;
    }
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12x456" ends early and is
    // refused. Eight digits at most always fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Without alpha, opaque is added at the low end: "#ff9626" becomes 0xff9626ff, and red is then
    // the top byte in both forms.
    bits = hasAlpha ? bits : bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128 and is
    // written "80".
    const auto hex = [](float channel) { return fmt::format("{:02x}", RoundToInt(Clamp01(channel) * 255)); };
    return "#" + hex(r) + hex(g) + hex(b) + (a < 1 ? hex(a) : "");
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
