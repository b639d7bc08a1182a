#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/GpuTextures.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int MAX_LEVELS = 5;
constexpr int SMALLEST_LEVEL_SIDE = 8;
constexpr int PNG_SIZE_OFFSET = 16;

int ReadBigEndian(std::istream& stream) {
    std::array<unsigned char, 4> bytes{};
    stream.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    return bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

}  // namespace

Texture::Texture(Bitmap bitmap, Kind kind)
    : width(bitmap.Width()), height(bitmap.Height()), kind(kind), pixels(std::move(bitmap)) {}

Texture::Texture(std::filesystem::path png) : file(std::move(png)) {
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(PNG_SIZE_OFFSET);
    width = ReadBigEndian(stream);
    height = ReadBigEndian(stream);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    if (std::min(width, height) <= 0 || std::max(width, height) > Bitmap::MAX_SIDE) {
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
    std::optional<Bitmap> decoded = Bitmap::DecodePng(file.empty() ? compressed : Files::Read(file).value_or(""));
    if (decoded && decoded->Width() == width && decoded->Height() == height) return std::move(*decoded);
    Log::Error("The picture {} is damaged", file.string());
    return {width, height};
}

}  // namespace engine
