#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

enum class LayerBlend {
    Normal,
    /// Of the two colours the darker wins whole, so paint never covers a black line.
    DarkerColor
};

/// How light a colour looks, from 0 to 255 * 256.
inline int Lightness(Pixel pixel) {
    return 77 * pixel.r + 150 * pixel.g + 29 * pixel.b;
}

/// The colour `amount` / 255 of the way from one to the other, with the alpha of `from`. It rounds down, so that a mix
/// with something darker is never lighter and a saved picture loads back unchanged.
inline Pixel MixColor(Pixel from, Pixel to, int amount) {
    const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>((a * (255 - amount) + b * amount) / 255); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), from.a};
}

inline Pixel BlendPixel(Pixel below, Pixel above, LayerBlend blend) {
    // First, since most of a part's square is bare.
    if (above.a == 0) return below;
    // Next, since that is what the inside of a stroke lays.
    if (above.a == 255 && blend == LayerBlend::Normal) return above;
    const bool belowWins = blend == LayerBlend::DarkerColor && Lightness(below) < Lightness(above);
    if ((below.a & above.a) == 255) return belowWins ? below : above;
    if (belowWins) above = MixColor(above, below, below.a);
    const int alpha = above.a + below.a * (255 - above.a) / 255;
    Pixel blended = MixColor(below, above, above.a * 255 / alpha);
    blended.a = static_cast<std::uint8_t>(alpha);
    return blended;
}

}  // namespace engine
