#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// Eight bits a channel. Alpha is straight unless said otherwise.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    bool operator==(const Pixel&) const = default;
};

/// The pixels from (left, top) up to, but without, (right, bottom). Y runs down.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PixelRect Union(const PixelRect& other) const;
    PixelRect Intersection(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// What a picture's file tells without being decoded.
struct PictureHeader {
    int width = 0, height = 0;
    /// Only when the file promises it.
    bool opaque = false;
};

/// A picture in memory, rows from top to bottom.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Nothing when the bytes are not a whole PNG, or when a side is longer than `maxSide`.
    static std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide = MAX_SIDE);
    /// Tells a whole PNG by its checksums, many times sooner than decoding does.
    static std::optional<PictureHeader> CheckPng(std::string_view bytes, int maxSide = MAX_SIDE);
    std::string EncodePng() const;
    /// Encodes a picture of that size a band of rows at a time, so that only a band of it need be held: `band` gives
    /// the pixels of the area it is asked for, the whole width and some rows.
    static std::string EncodePng(int width, int height, const std::function<Bitmap(const PixelRect& band)>& band);
    std::string EncodeJpg(int quality = 75) const;

    int Width() const { return width; }
    int Height() const { return height; }
    PixelRect Area() const { return {0, 0, width, height}; }

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// A copy of `area`, which must lie inside the bitmap.
    Bitmap Cropped(const PixelRect& area) const;
    /// Overwrites pixels with `source`, which must fit with its top left corner at (left, top).
    void Paste(const Bitmap& source, int left, int top);
    /// Takes the nearest pixel: quick, and right for a size that differs little.
    Bitmap Resized(int newWidth, int newHeight) const;
    /// No larger on either side. Each new pixel is the mean of the old ones that it covers, their colours weighed by
    /// their alpha, so that thin lines stay and no dark fringe appears at the edges.
    Bitmap Shrunk(int newWidth, int newHeight) const;

    bool operator==(const Bitmap&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
