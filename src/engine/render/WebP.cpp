#include "engine/render/WebP.h"

#include <webp/decode.h>

#include <fstream>
#include <vector>

namespace engine::WebP {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t HEADER_BYTES = 32;

Bytes ReadStart(const std::filesystem::path& file, std::size_t count) {
    Bytes bytes(count);
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    return bytes;
}

}  // namespace

std::optional<glm::ivec2> SizeOf(const std::filesystem::path& file) {
    glm::ivec2 size;
    if (!WebPGetInfo(ReadStart(file, HEADER_BYTES).data(), HEADER_BYTES, &size.x, &size.y)) return std::nullopt;
    return size;
}

std::optional<Bitmap> Decode(const std::filesystem::path& file) {
    const std::optional<glm::ivec2> size = SizeOf(file);
    if (!size) return std::nullopt;
    const Bytes bytes = ReadStart(file, std::filesystem::file_size(file));
    Bitmap bitmap(size->x, size->y);
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), &bitmap.At(0, 0).r, bitmap.Pixels().size_bytes(),
                            size->x * static_cast<int>(sizeof(Pixel)))) {
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace engine::WebP
