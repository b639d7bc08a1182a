#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace engine {

class GpuTextures;

/// A picture that can be drawn. It needs no window: a file is decoded when its pixels are first asked for, and the
/// window uploads it when it is first drawn.
class Texture {
public:
    /// A detailed texture is drawn from half-size copies when it is small on the screen; an atlas never is.
    enum class Kind { Detailed, Atlas };

    explicit Texture(Bitmap bitmap, Kind kind = Kind::Detailed);
    /// Reads only the WebP file's size; throws `std::runtime_error` when it has none. A copy of half the size may lie
    /// beside it, as NAME.half.webp.
    explicit Texture(std::filesystem::path webp);
    /// A picture to show, such as a saved painting, that stays compressed in memory. Null when the bytes are not a
    /// whole PNG, or when a side is longer than `maxSide`.
    static std::shared_ptr<Texture> FromPng(std::string bytes, int maxSide = Bitmap::MAX_SIDE);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Whether it is known to hide all that is behind it.
    bool IsOpaque() const { return opaque; }

    /// Decodes the file if need be, and keeps the pixels from then on.
    const Bitmap& Pixels() const;
    /// A copy of the pixels, which it does not keep for itself.
    Bitmap CopyPixels() const { return pixels ? *pixels : Decode(); }
    /// The pixels, for changing those inside `area`. Only that area is uploaded again.
    Bitmap& Edit(const PixelRect& area);

    /// How many sizes it can be drawn from; level n is 2^n times smaller.
    int LevelCount() const;
    /// The pixels along a side at a level.
    static int SideAt(int side, int level) { return (side + (1 << level) - 1) >> level; }

private:
    friend class GpuTextures;

    /// The pixels at one of the levels.
    struct Level {
        int number;
        Bitmap pixels;
    };

    explicit Texture(const PictureHeader& header) : width(header.width), height(header.height), opaque(header.opaque) {}

    /// Blank, with an error logged, when the file is damaged.
    Bitmap Decode() const;
    /// The cheapest level that is at least as fine as `wanted`; nothing when the file is damaged. Any thread may ask.
    std::optional<Level> DecodeLevel(int wanted) const;

    std::filesystem::path file;
    std::string compressed;
    int width = 0;
    int height = 0;
    bool opaque = false;
    Kind kind = Kind::Detailed;
    mutable std::optional<Bitmap> pixels;
    mutable PixelRect stale;
    mutable GpuTextures* uploadedTo = nullptr;
};

}  // namespace engine
