/*
 * Reads WebP files through libwebp: `ReadHeader` takes the size and opacity from the first bytes,
 * and `Decode` uses that size to make the bitmap that the whole file is then decoded into.
 */
#include "engine/render/WebP.h"

#include <webp/decode.h>

#include <fstream>
#include <vector>

namespace engine::WebP {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t HEADER_BYTES = 32;

// Bytes that could not be read stay zero, so a missing file yields all zeros, which `ReadHeader`
// turns down as no WebP.
Bytes ReadStart(const std::filesystem::path& file, std::size_t count) {
    Bytes bytes(count);
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    return bytes;
}

}  // namespace

std::optional<PictureHeader> ReadHeader(const std::filesystem::path& file) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(ReadStart(file, HEADER_BYTES).data(), HEADER_BYTES, &features) != VP8_STATUS_OK) return {};
    return PictureHeader{features.width, features.height, features.has_alpha == 0};
}

std::optional<Bitmap> Decode(const std::filesystem::path& file) {
    const std::optional<PictureHeader> header = ReadHeader(file);
    if (!header) return std::nullopt;
    // `file_size` throws for a missing file, so the header check has to come first.
    const Bytes bytes = ReadStart(file, std::filesystem::file_size(file));
    Bitmap bitmap(header->width, header->height);
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), &bitmap.At(0, 0).r, bitmap.Pixels().size_bytes(),
                            header->width * static_cast<int>(sizeof(Pixel)))) {
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace engine::WebP
