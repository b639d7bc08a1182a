#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
    /// Gives the pixels of an area of a drawn picture. It must give the same on any thread, and go on doing so.
    using Drawer = std::function<Bitmap(const PixelRect& area)>;
    /// A picture that keeps no pixels of its own, such as a painting's layers combined: the drawer gives them whenever
    /// the whole is wanted, and each `Patch` those of a part that changed, until the window has them.
    Texture(int width, int height, Drawer drawer);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Whether it is known to hide all that is behind it.
    bool IsOpaque() const { return opaque; }

    /// Decodes the file if need be, and keeps the pixels from then on. A drawn picture has none to give; it throws
    /// `std::logic_error`.
    const Bitmap& Pixels() const;
    /// A copy of the pixels, which it does not keep for itself. A drawn picture draws them on the thread that asks.
    Bitmap CopyPixels() const;
    /// The pixels as a PNG. A drawn picture is drawn a band at a time for it, on the thread that asks.
    std::string EncodePng() const;
    /// The pixels, for changing those inside `area`. Only that area is uploaded again. Not for a drawn picture.
    Bitmap& Edit(const PixelRect& area);

    /// Whether a window has a copy of it, or is making one, which patches would then bring up to date.
    bool IsUploaded() const { return uploadedTo != nullptr; }
    /// A drawn picture's drawer from now on. The window's copy, if there is one, is brought up to date by `Patch`.
    void SetDrawer(Drawer drawer) { this->drawer = std::move(drawer); }
    /// Gives a drawn picture that a window has a copy of the new pixels of `area`.
    void Patch(const PixelRect& area, Bitmap part);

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

    /// New pixels for part of a drawn picture.
    struct Change {
        PixelRect area;
        Bitmap pixels;
    };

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
    Drawer drawer;
    /// A drawn picture's changes since the window's copy was made; at most the picture's own size, beyond which it is
    /// drawn whole again.
    mutable std::vector<Change> changes;
    mutable PixelRect stale;
    mutable GpuTextures* uploadedTo = nullptr;
};

}  // namespace engine
