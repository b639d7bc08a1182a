#include "monster/rig/MonsterPictures.h"

#include "core/D.h"
#include "engine/storage/Files.h"
#include "monster/records/MonsterFolder.h"

namespace zibbo {

namespace {

constexpr int MAX_SIDE = 2048;
constexpr std::uintmax_t MAX_BYTES = std::uintmax_t{16} << 20;
constexpr int PORTRAIT_SIDE = 384;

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

}  // namespace

void MonsterPictures::Write(const std::string& monster, const Table& pictures) {
    const std::filesystem::path folder = MonsterFolder::PathOf(monster);
    if (MonsterFolder::Exists(monster)) D::Print("w## La carpeta " + folder.string() + ", ya existe");
    // Also takes away a link of that name, which must not be written through.
    Files::Remove(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [part, png] : pictures) {
        Files::Write(folder / part, png);
    }
}

std::string MonsterPictures::Encode(PaintSurface& surface) {
    return surface.GetPainting().Result()->Pixels().EncodePng();
}

Shared<Texture> MonsterPictures::ReadTexture(const std::string& monster, const std::string& part) {
    return Texture::FromPng(ReadBytes(monster, part), MAX_SIDE);
}

std::optional<Bitmap> MonsterPictures::ReadBitmap(const std::string& monster, const std::string& part) {
    return Bitmap::DecodePng(ReadBytes(monster, part), MAX_SIDE);
}

Shared<Sprite> MonsterPictures::ReadPortrait(const std::string& monster) {
    const Bitmap head = ReadBitmap(monster, "Head").value_or(Bitmap()).Resized(PORTRAIT_SIDE, PORTRAIT_SIDE);
    const PixelRect area = DrawnArea(head);
    return area.IsEmpty() ? nullptr : Sprite::Create(std::make_shared<Texture>(head.Cropped(area)));
}

std::string MonsterPictures::FamilyColoursOf(const std::string& pieceKey) {
    const std::filesystem::path piece(pieceKey);
    return fmt::format("monsters-coloured/{}-{}", piece.parent_path().filename().string(), piece.filename().string());
}

}  // namespace zibbo
