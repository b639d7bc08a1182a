#include "monster/rig/MonsterPictures.h"

#include <zlib.h>

#include "core/D.h"
#include "engine/storage/Files.h"
#include "monster/records/MonsterFolder.h"

namespace zibbo {

namespace {

constexpr int MAX_SIDE = 2048;
constexpr std::uintmax_t MAX_BYTES = std::uintmax_t{16} << 20;
/// Its copy is drawn without loss up to twice the list's size, in a large window.
constexpr int PORTRAIT_SIDE = 192;

/// Empty when there is none to be had.
std::string ReadBytes(const std::string& monster, const std::string& part) {
    if (!MonsterFolder::Exists(monster)) return {};
    const std::filesystem::path file = MonsterFolder::PathOf(monster) / part;
    try {
        return std::filesystem::file_size(file) > MAX_BYTES ? "" : Files::Read(file).value_or("");
    } catch (const std::system_error&) {
        return {};
    }
}

PixelRect DrawnArea(const Bitmap& picture) {
    PixelRect area{picture.Width(), picture.Height(), 0, 0};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a == 0) continue;
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1), y + 1};
        }
    }
    return area;
}

/// The first line of a kept portrait: it names the head picture that the portrait was made from.
std::string FingerprintOf(std::string_view head) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(head.data()), head.size());
    return fmt::format("head {:08x} {}\n", checksum, head.size());
}

/// Stays compressed in memory: it is decoded when it is drawn, and the window lets go of those not seen for a while.
Shared<Sprite> SpriteOf(std::string png) {
    Shared<Texture> texture = Texture::FromPng(std::move(png), PORTRAIT_SIDE);
    return texture ? Sprite::Create(std::move(texture)) : nullptr;
}

/// The copy to keep: the fingerprint, and then the portrait's PNG. Empty when the head makes none.
std::string MakePortrait(const std::string& head) {
    const std::optional<Bitmap> picture = Bitmap::DecodePng(head, MAX_SIDE);
    if (!picture) return {};
    const Bitmap small =
        picture->Shrunk(std::min(PORTRAIT_SIDE, picture->Width()), std::min(PORTRAIT_SIDE, picture->Height()));
    const PixelRect area = DrawnArea(small);
    return area.IsEmpty() ? "" : FingerprintOf(head) + small.Cropped(area).EncodePng();
}

}  // namespace

void MonsterPictures::Write(const std::string& monster, const Table& pictures) {
    const std::filesystem::path folder = MonsterFolder::PathOf(monster);
    if (MonsterFolder::Exists(monster)) D::Print("w## La carpeta " + folder.string() + ", ya existe");
    // Until the record is written, the folder is the save's own, to clear if the save is cut short.
    MonsterFolder::MarkUnfinished(monster);
    // Also takes away a link of that name, which must not be written through.
    Files::Remove(folder);
    Files::MakeFolder(folder);
    for (const auto& [part, png] : pictures) {
        Files::Write(folder / part, png);
    }
}

std::string MonsterPictures::Encode(PaintSurface& surface) {
    return surface.GetPainting().Result()->EncodePng();
}

Shared<Texture> MonsterPictures::ReadTexture(const std::string& monster, const std::string& part) {
    return Texture::FromPng(ReadBytes(monster, part), MAX_SIDE);
}

std::optional<Bitmap> MonsterPictures::ReadBitmap(const std::string& monster, const std::string& part) {
    return Bitmap::DecodePng(ReadBytes(monster, part), MAX_SIDE);
}

MonsterPictures::Portrait MonsterPictures::ReadPortrait(const std::string& monster) {
    std::string head = ReadBytes(monster, "Head");
    if (head.empty()) return {};
    try {
        const std::string fingerprint = FingerprintOf(head);
        if (std::string kept = Files::Read(MonsterFolder::PortraitOf(monster)).value_or("");
            kept.starts_with(fingerprint)) {
            if (Shared<Sprite> sprite = SpriteOf(kept.substr(fingerprint.size()))) return {.sprite = std::move(sprite)};
        }
    } catch (const std::system_error&) {
        // Unreadable is as good as missing.
    }
    return {.making = Aside([head = std::move(head)] { return MakePortrait(head); })};
}

Shared<Sprite> MonsterPictures::KeepPortrait(const std::string& monster, const std::string& copy) {
    if (copy.empty()) return nullptr;
    try {
        Files::Keep(MonsterFolder::PortraitOf(monster), copy);
    } catch (const std::exception& error) {
        Log::Warning("The portrait of {} could not be kept: {}", monster, error.what());
    }
    return SpriteOf(copy.substr(copy.find('\n') + 1));
}

std::string MonsterPictures::FamilyColoursOf(const std::string& pieceKey) {
    const std::filesystem::path piece(pieceKey);
    return fmt::format("monsters-coloured/{}-{}", piece.parent_path().filename().string(), piece.filename().string());
}

}  // namespace zibbo
