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

}  // namespace

Texture::Texture(Bitmap bitmap, Kind kind)
    : width(bitmap.Width()), height(bitmap.Height()), kind(kind), pixels(std::move(bitmap)) {}

Texture::Texture(std::filesystem::path webp) : file(std::move(webp)) {
    const std::optional<glm::ivec2> size = WebP::SizeOf(file);
    if (!size) throw std::runtime_error("cannot read " + file.string());
    width = size->x;
    height = size->y;
    if (std::max(width, height) > Bitmap::MAX_SIDE) {
        throw std::runtime_error(fmt::format("{} is {} x {} pixels; a side may have {} at most", file.string(), width,
                                             height, Bitmap::MAX_SIDE));
    }
}

std::shared_ptr<Texture> Texture::FromPng(std::string bytes, int maxSide) {
    std::optional<Bitmap> decoded = Bitmap::DecodePng(bytes, maxSide);
    if (!decoded) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*decoded));
    texture->pixels.reset();
    texture->compressed = std::move(bytes);
    return texture;
}

Texture::~Texture() {
    if (uploadedTo) uploadedTo->Drop(*this);
}

const Bitmap& Texture::Pixels() const {
    if (!pixels) pixels = Decode();
    return *pixels;
}

Bitmap& Texture::Edit(const PixelRect& area) {
    if (!pixels) pixels = Decode();
    stale = stale.Union(area.Intersection(pixels->Area()));
    return *pixels;
}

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

std::optional<Texture::Level> Texture::DecodeLevel(int wanted) const {
    const auto asLevel = [this](int number, std::optional<Bitmap> decoded) -> std::optional<Level> {
        if (!decoded || decoded->Area() != PixelRect{0, 0, SideAt(width, number), SideAt(height, number)}) return {};
        return Level{number, std::move(*decoded)};
    };
    if (file.empty()) return asLevel(0, Bitmap::DecodePng(compressed));
    if (wanted > 0) {
        if (auto half = asLevel(1, WebP::Decode(std::filesystem::path(file).replace_extension(".half.webp")))) return half;
    }
    return asLevel(0, WebP::Decode(file));
}

}  // namespace engine
