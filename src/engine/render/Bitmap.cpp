/*
 * Holds pictures as rows of RGBA pixels and converts them to and from files. Reading goes through
 * libpng, with a size limit that is checked before any pixels are allocated. PNG writing builds
 * the chunks by hand and feeds zlib one band of rows at a time, so a large picture need not exist
 * whole; JPG writing goes through SDL_image into a string. The rest copies, joins and scales pixel
 * areas, and leaves it to the caller to keep them within the bitmap.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// Clamps to the range 0 to 1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128. With
// the arguments in this order, NaN becomes 0.
std::uint8_t ToByte(float fraction) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every pixel of a stroke
    return static_cast<std::uint8_t>(std::min(1.0f, std::max(0.0f, fraction)) * 255 + 0.5f);
}

// SDL expects the number of items written, not of bytes; a smaller number would count as a
// failure.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

/// Whether every chunk, up to the closing one, is there and matches its checksum.
bool HasWholeChunks(std::string_view png) {
    constexpr std::size_t SIGNATURE = 8;
    constexpr std::size_t FIELD = 4;  // A chunk is its length, its type, its data and the checksum of those two.
    const auto at = [&](std::size_t offset) { return reinterpret_cast<png_const_bytep>(png.data() + offset); };
    // An empty chunk takes 12 bytes, so fewer than that left over cannot hold one. An IEND chunk
    // at 100 has its type at 104 and its checksum at 108, and ends at 112. The signature is
    // skipped here, as libpng checks it on opening.
    for (std::size_t start = SIGNATURE; start + 3 * FIELD <= png.size();) {
        const std::size_t type = start + FIELD;
        const std::size_t checksum = type + FIELD + png_get_uint_32(at(start));
        // The length comes from the file, so it is compared with the bytes present before the
        // checksum is read from where it points.
        if (checksum + FIELD > png.size() || crc32_z(0, at(type), checksum - type) != png_get_uint_32(at(checksum)))
            break;
        if (png.substr(type, FIELD) == "IEND") return true;
        start = checksum + FIELD;
    }
    return false;
}

/// Leaves `image` ready to be read or freed, unless it fails.
bool OpenPng(png_image& image, std::string_view bytes, int maxSide) {
    // libpng refuses an image whose version is not set. If opening fails, it frees its own state,
    // so just the picture that is too large has to be freed below.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    if (std::max(image.width, image.height) <= static_cast<png_uint_32>(maxSide)) return true;
    png_image_free(&image);
    return false;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle must not count with its corner: joining one at 0, 0 to an area from 10 to
    // 20 would otherwise stretch that area to the origin.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const PixelRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
    // Areas that lie apart cross over: sides 0 to 4 and 6 to 9 give left 6 and right 4. Such a
    // result is replaced by the default rectangle.
    return common.IsEmpty() ? PixelRect{} : common;
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes, int maxSide) {
    png_image image{};
    if (!OpenPng(image, bytes, maxSide)) return std::nullopt;
    // Makes libpng convert whatever the file holds to four bytes a pixel, which is how the pixels
    // are laid out.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means tightly packed rows. This call frees the libpng state whether it
    // succeeds or not.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

// Reads the header and the checksums but does not decompress the pixels, so a picture that passes
// can still fail in DecodePng.
std::optional<PictureHeader> Bitmap::CheckPng(std::string_view bytes, int maxSide) {
    png_image image{};
    if (!HasWholeChunks(bytes) || !OpenPng(image, bytes, maxSide)) return std::nullopt;
    // Frees what libpng holds inside; the width and height stay readable.
    png_image_free(&image);
    return PictureHeader{static_cast<int>(image.width), static_cast<int>(image.height)};
}

std::string Bitmap::EncodePng() const {
    return EncodePng(width, height, [this](const PixelRect& band) { return Cropped(band); });
}

// Asks for strips of up to 32 rows from top to bottom: a height of 70 gives rows 0 to 31, 32 to 63
// and 64 to 69. Each bitmap returned must have the size of its strip, with the strip's top as its
// own row 0.
std::string Bitmap::EncodePng(int width, int height, const std::function<Bitmap(const PixelRect& band)>& band) {
    // Rows are stored unfiltered and compressed lightly, which is many times faster than the smallest file and
    // little larger for pictures of flat paint.
    constexpr int BAND_ROWS = 32;
    constexpr int COMPRESSION = 3;
    const auto bigEndian = [](std::string& to, std::uint32_t number) {
        for (const int shift : {24, 16, 8, 0}) {
            to.push_back(static_cast<char>(number >> shift & 0xff));
        }
    };
    std::string png("\x89PNG\r\n\x1a\n");
    const auto chunk = [&](std::string_view type, std::string_view data) {
        bigEndian(png, static_cast<std::uint32_t>(data.size()));
        // Taken after the length is written, because the checksum covers the type and the data but
        // not the length.
        const std::size_t start = png.size();
        png.append(type).append(data);
        bigEndian(png, crc32_z(0, reinterpret_cast<const Bytef*>(png.data() + start), png.size() - start));
    };
    std::string header;
    bigEndian(header, static_cast<std::uint32_t>(width));
    bigEndian(header, static_cast<std::uint32_t>(height));
    header.append({8, 6, 0, 0, 0});  // Eight bits a channel of red, green, blue and alpha; no interlacing.
    chunk("IHDR", header);

    z_stream stream{};
    if (deflateInit(&stream, COMPRESSION) != Z_OK) throw std::runtime_error("Cannot encode a PNG");
    // Ends the stream on every way out, including the exceptions below.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, &deflateEnd);
    // Each row starts with a byte that names its filter, so 100 pixels take 401 bytes.
    const std::size_t rowBytes = 1 + sizeof(Pixel) * width;
    std::string rows;
    std::string compressed;
    const auto compress = [&](int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(rows.data());
        stream.avail_in = static_cast<uInt>(rows.size());
        int status = Z_OK;
        do {
            const std::size_t done = compressed.size();
            // Adds room for half the input and 64 KiB more, and cuts off what deflate left unused.
            // A full band 100 pixels wide is 12832 bytes and gets 71952. If that is too little,
            // the loop goes round again, when finishing until zlib reports the end of the stream.
            compressed.resize(done + rows.size() / 2 + (std::size_t{64} << 10));
            stream.next_out = reinterpret_cast<Bytef*>(compressed.data() + done);
            stream.avail_out = static_cast<uInt>(compressed.size() - done);
            status = deflate(&stream, flush);
            compressed.resize(compressed.size() - stream.avail_out);
        } while (stream.avail_in > 0 || (flush == Z_FINISH && status == Z_OK));
        // Z_BUF_ERROR means that there was nothing to do in this round, which does no harm.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            throw std::runtime_error("Cannot encode a PNG");
    };
    for (int top = 0; top < height; top += BAND_ROWS) {
        const int bottom = std::min(height, top + BAND_ROWS);
        const Bitmap pixels = band({0, top, width, bottom});
        // The zeros also set each row's filter byte to none; the copy below starts one byte after
        // it.
        rows.assign(rowBytes * (bottom - top), '\0');
        for (int y = top; y < bottom; ++y) {
            std::memcpy(&rows[rowBytes * (y - top) + 1], &pixels.At(0, y - top), rowBytes - 1);
        }
        compress(Z_NO_FLUSH);
    }
    rows.clear();
    // zlib may still hold back output from the last band, so an empty input with Z_FINISH brings
    // it out and closes the stream.
    compress(Z_FINISH);
    chunk("IDAT", compressed);
    chunk("IEND", "");
    return png;
}

std::string Bitmap::EncodeJpg(int quality) const {
    // The surface borrows the pixels instead of copying them. SDL asks for a mutable pointer, but
    // saving just reads.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                           width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = &AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 tells SDL_image not to close the stream, which lives on the stack here.
    if (!surface || IMG_SaveJPG_RW(surface.get(), &stream, 0, quality) != 0) {
        throw std::runtime_error(std::string("Cannot encode a JPG: ") + SDL_GetError());
    }
    return bytes;
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    if (area.IsEmpty()) return {};
    Bitmap part(area.Width(), area.Height());
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(&At(area.left, area.top + y), part.width, &part.At(0, y));
    }
    return part;
}

// Replaces the pixels, alpha included, without blending. The source has to fit at this place, as
// nothing is clipped.
void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        std::copy_n(&source.At(0, y), source.width, &At(left, top + y));
    }
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    Bitmap resized(newWidth, newHeight);
    if (pixels.empty()) return resized;
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // Takes the old pixel under the centre of the new one, in whole numbers. From 4 wide
            // to 2 it reads columns 1 and 3; from 2 to 4 it reads 0, 0, 1 and 1. The result stays
            // below the old side, so no clamping is needed.
            resized.At(x, y) = At((2 * x + 1) * width / (2 * newWidth), (2 * y + 1) * height / (2 * newHeight));
        }
    }
    return resized;
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    // Guarantees that each new pixel covers at least one old one; when growing, some blocks below
    // would be empty.
    if (newWidth > width || newHeight > height) throw std::invalid_argument("a bitmap can only be shrunk");
    Bitmap shrunk(newWidth, newHeight);
    // One block ends where the next begins, so each old pixel counts once. From 5 wide to 2 the
    // borders are 0, 2 and 5.
    const auto from = [](int index, int oldSide, int newSide) { return index * oldSide / newSide; };
    for (int y = 0; y < newHeight; ++y) {
        const int top = from(y, height, newHeight);
        const int bottom = from(y + 1, height, newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = from(x, width, newWidth);
            const int right = from(x + 1, width, newWidth);
            std::uint64_t alpha = 0, red = 0, green = 0, blue = 0;
            for (int row = top; row < bottom; ++row) {
                for (const Pixel& pixel : std::span(&At(left, row), right - left)) {
                    alpha += pixel.a;
                    // Weighs colours by alpha, so the hidden colour of clear pixels does not bleed
                    // in. An opaque red pixel beside a clear one gives red 255 at alpha 128, not a
                    // darker red.
                    red += std::uint64_t{pixel.r} * pixel.a;
                    green += std::uint64_t{pixel.g} * pixel.a;
                    blue += std::uint64_t{pixel.b} * pixel.a;
                }
            }
            // A wholly clear block keeps the initial fill, as the mean would divide by zero.
            if (alpha == 0) continue;
            const auto count = static_cast<std::uint64_t>(bottom - top) * (right - left);
            const auto mean = [alpha](std::uint64_t weighed) {
                // Adding half the divisor rounds to the nearest value instead of down.
                return static_cast<std::uint8_t>((weighed + alpha / 2) / alpha);
            };
            shrunk.At(x, y) = {mean(red), mean(green), mean(blue),
                               static_cast<std::uint8_t>((alpha + count / 2) / count)};
        }
    }
    return shrunk;
}

}  // namespace engine
