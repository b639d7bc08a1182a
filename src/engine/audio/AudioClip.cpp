/*
 * Finds a sound file by its key and works out its length in seconds from two short reads, one at
 * each end, without decoding a sample. The head gives the sample rate and the tail the frame
 * count; when either cannot be found, loading ends in a ContentError. The clip's sample buffer
 * stays empty here, and Playback fills it on demand.
 */
#include "engine/audio/AudioClip.h"

#include "engine/storage/Paths.h"

#include <fstream>
#include <optional>

namespace engine {
namespace {

// The explicit length keeps the zero byte in the mark; built from the bare literal, the view would
// end before it.
constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::string_view VORBIS_MARK = "\x01vorbis";
// Counted from the start of the mark: 7 bytes of mark, 4 of version and 1 of channel count come
// before the rate.
constexpr std::size_t RATE_OFFSET = 12;
constexpr std::size_t GRANULE_OFFSET = 6;
constexpr std::streamoff FIRST_PAGE_BYTES = 128;
// A header of 27 bytes, 255 segment sizes and 255 segments of 255 bytes: 27 + 255 + 65025. A tail
// of this size therefore reaches back to the start of the last page.
constexpr std::streamoff LARGEST_PAGE_BYTES = 65307;

std::string ReadBytes(std::ifstream& stream, std::streamoff from, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    stream.seekg(from).read(bytes.data(), count);
    return bytes;
}

/// The little-endian number that lies `offset` bytes after a mark, or 0 when it is not there.
std::uint64_t NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
    // The test for npos comes first, since adding to it would wrap round to a small number.
    if (mark == std::string_view::npos || mark + offset + size > bytes.size()) {
        return 0;
    }
    std::uint64_t number = 0;
    // Goes from the highest byte down, so 44 AC 00 00 becomes 0xAC44, which is 44100.
    while (size-- > 0) {
        number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + size]);
    }
    return number;
}

/// The first page of an Ogg Vorbis file holds the sample rate, and the last the number of frames.
std::optional<float> ReadLength(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) {
        return std::nullopt;
    }
    const std::streamoff size = stream.tellg();
    const std::streamoff tailSize = std::min(size, LARGEST_PAGE_BYTES);
    const std::string head = ReadBytes(stream, 0, std::min(size, FIRST_PAGE_BYTES));
    const std::string tail = ReadBytes(stream, size - tailSize, tailSize);
    const auto rate = NumberAfter(head, head.find(VORBIS_MARK), RATE_OFFSET, sizeof(std::uint32_t));
    const auto frames = NumberAfter(tail, tail.rfind(PAGE_MARK), GRANULE_OFFSET, sizeof(std::uint64_t));
    if (rate == 0 || frames == 0) {
        return std::nullopt;
    }
    return static_cast<float>(static_cast<double>(frames) / static_cast<double>(rate));
}

}  // namespace

Shared<AudioClip> AudioClip::LoadFile(const std::string& key) {
    auto clip = std::make_shared<AudioClip>();
    clip->file = Paths::Assets() / "sound" / (key + ".ogg");
    const auto length = ReadLength(clip->file);
    if (!length) {
        throw ContentError(fmt::format("unknown or unreadable sound '{}'", key));
    }
    clip->length = *length;
    return clip;
}

}  // namespace engine
