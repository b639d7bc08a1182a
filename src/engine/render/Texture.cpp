/*
 * Holds a picture as ready pixels, a WebP file, PNG bytes or a drawer, and turns it into pixels on
 * demand. Files and PNG bytes give only their size at first; `Pixels` and `Edit` decode once and
 * cache the result, while `CopyPixels` and `EncodePng` leave the cache as it was. `Edit` and
 * `Patch` gather the area to upload again in `stale`, and `Patch` also queues the new pixels in
 * `changes`.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/WebP.h"

namespace engine {
namespace {

constexpr int MAX_LEVELS = 5;
constexpr int SMALLEST_LEVEL_SIDE = 8;

PictureHeader HeaderOf(const std::filesystem::path& webp) {
    const std::optional<PictureHeader> header = WebP::ReadHeader(webp);
    if (!header) throw std::runtime_error("cannot read " + webp.string());
    if (std::max(header->width, header->height) > Bitmap::MAX_SIDE) {
        throw std::runtime_error(fmt::format("{} is {} x {} pixels; a side may have {} at most", webp.string(),
                                             header->width, header->height, Bitmap::MAX_SIDE));
    }
    return *header;
}

}  // namespace

Texture::Texture(Bitmap bitmap, Kind kind)
    : width(bitmap.Width()), height(bitmap.Height()), kind(kind), pixels(std::move(bitmap)) {}

Texture::Texture(int width, int height, Drawer drawer)
    : width(width), height(height), opaque(false), drawer(std::move(drawer)) {}

// The header is read before the path is moved into `file`, so a file that cannot be read throws
// before anything is stored.
Texture::Texture(std::filesystem::path webp) : Texture(HeaderOf(webp)) {
    file = std::move(webp);
}

std::shared_ptr<Texture> Texture::FromPng(std::string bytes, int maxSide) {
    const std::optional<PictureHeader> header = Bitmap::CheckPng(bytes, maxSide);
    if (!header) return nullptr;
    // `std::make_shared` cannot reach the private constructor.
    std::shared_ptr<Texture> texture(new Texture(*header));
    texture->compressed = std::move(bytes);
    return texture;
}

Texture::~Texture() {
    if (uploadedTo) uploadedTo->Drop(*this);
}

const Bitmap& Texture::Pixels() const {
    if (drawer) throw std::logic_error("A drawn picture keeps no pixels");
    if (!pixels) pixels = Decode();
    return *pixels;
}

Bitmap Texture::CopyPixels() const {
    if (drawer) return drawer({0, 0, width, height});
    return pixels ? *pixels : Decode();
}

std::string Texture::EncodePng() const {
    if (drawer) return Bitmap::EncodePng(width, height, drawer);
    return pixels ? pixels->EncodePng() : Decode().EncodePng();
}

void Texture::Patch(const PixelRect& area, Bitmap part) {
    // With no uploaded copy there is nothing to bring up to date.
    if (!uploadedTo) return;
    stale = stale.Union(area);
    // What the new part covers is of no more use; and past the picture's own size, drawing it whole is cheaper.
    std::erase_if(changes, [&](const Change& change) { return area.Intersection(change.area) == change.area; });
    // Counted in pixels after the covered changes are gone, so replaced ones do not weigh. For a
    // 100 x 100 picture, 6,000 queued and 5,000 new pass 10,000: the queue is emptied and the
    // whole picture marked stale.
    std::size_t pending = part.Pixels().size();
    for (const Change& change : changes) {
        pending += change.pixels.Pixels().size();
    }
    if (pending > static_cast<std::size_t>(width) * height) {
        changes.clear();
        stale = {0, 0, width, height};
        return;
    }
    changes.push_back({area, std::move(part)});
}

Bitmap& Texture::Edit(const PixelRect& area) {
    if (drawer) throw std::logic_error("A drawn picture is changed by patches");
    if (!pixels) pixels = Decode();
    // The caller may write transparent pixels through the reference, so the picture can no longer
    // be known to hide what is behind it.
    opaque = false;
    stale = stale.Union(area.Intersection(pixels->Area()));
    return *pixels;
}

// The shorter side decides: 256 x 64 gives 4, as 64 >> 3 is still 8 but 64 >> 4 is 4.
int Texture::LevelCount() const {
    if (kind == Kind::Atlas) return 1;
    int count = 1;
    while (count < MAX_LEVELS && std::min(width, height) >> count >= SMALLEST_LEVEL_SIDE) {
        ++count;
    }
    return count;
}

Bitmap Texture::Decode() const {
    if (std::optional<Level> whole = DecodeLevel(0)) return std::move(whole->pixels);
    Log::Error("The picture {} is damaged", file.string());
    return {width, height};
}

// A half-size copy that is missing, damaged or not exactly half, rounded up, is passed over for
// the full picture, so callers must go by the returned `number`, not by `wanted`.
std::optional<Texture::Level> Texture::DecodeLevel(int wanted) const {
    const auto asLevel = [this](int number, std::optional<Bitmap> decoded) -> std::optional<Level> {
        if (!decoded || decoded->Area() != PixelRect{0, 0, SideAt(width, number), SideAt(height, number)}) return {};
        return Level{number, std::move(*decoded)};
    };
    if (file.empty()) return asLevel(0, Bitmap::DecodePng(compressed));
    if (wanted > 0) {
        if (auto half = asLevel(1, WebP::Decode(std::filesystem::path(file).replace_extension(".half.webp"))))
            return half;
    }
    return asLevel(0, WebP::Decode(file));
}

}  // namespace engine
