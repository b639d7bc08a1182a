#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Channels from 0 to 1, with straight alpha. White unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "#rrggbb", "#rrggbbaa" or a name of the palette.
    static std::optional<Color> Parse(std::string_view text);

    /// "#rrggbb", with alpha only when it is not opaque.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float t);

}  // namespace engine
