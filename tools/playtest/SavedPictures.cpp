/*
 * Checks the pictures in the save folder against a single pixel, a copied folder or what a shown
 * part wears. PNG files are decoded first, so the comparisons are between pixels and not between
 * file bytes.
 */
#include "SavedPictures.h"

#include "Eyes.h"
#include "core/GameManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace zibbo::playtest {
namespace {

Bitmap ReadPictureAt(const std::filesystem::path& file) {
    std::optional<Bitmap> picture = Bitmap::DecodePng(Files::Read(file).value_or(""));
    if (!picture) {
        throw std::runtime_error(file.string() + " is no picture");
    }
    return std::move(*picture);
}

/// A file of the save folder.
Bitmap ReadPicture(const std::filesystem::path& file) {
    return ReadPictureAt(GameManager::getSavePath() / file);
}

// Keyed by file name, so two folders compare equal whatever order the directory lists them in. An
// extra, missing or renamed file makes them differ.
std::map<std::string, Bitmap> ReadFolder(const std::filesystem::path& folder) {
    std::map<std::string, Bitmap> pictures;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        pictures.emplace(file.path().filename(), ReadPictureAt(file));
    }
    return pictures;
}

bool HasPixel(const Command& command) {
    const Bitmap picture = ReadPicture(command.Word(2));
    const int x = RoundToInt(command.Number(3));
    const int y = RoundToInt(command.Number(4));
    const std::optional<Color> wanted = Color::Parse(command.Word(5));
    // An unreadable colour or a point outside the picture counts as a failed expectation. The area
    // is tested before At() reads the pixel.
    return wanted && picture.Area().Contains(x, y) && picture.At(x, y) == Pixel::From(*wanted);
}

}  // namespace

std::filesystem::path CopyNamed(const std::string& name) {
    return Paths::Data() / "copies" / name;
}

// False means just that the kind belongs to someone else, so the caller can try its other checks.
// An expectation that is known but does not hold throws.
bool ExpectOfPictures(const Command& command) {
    const std::string& kind = command.Word(1);
    bool holds = false;
    if (kind == "pixel") {
        holds = HasPixel(command);
    } else if (kind == "same") {
        holds = ReadFolder(GameManager::getSavePath() / command.Word(2)) == ReadFolder(CopyNamed(command.Word(3)));
    } else if (kind == "wears") {
        const Ref<SpriteRenderer> part = Eyes::Find(command.Word(2))->Get<SpriteRenderer>();
        holds = part->Picture()->CopyPixels() == ReadPicture(command.Word(3));
    } else {
        return false;
    }
    if (!holds) {
        throw std::runtime_error("not so: " + command.Rest(1));
    }
    return true;
}

}  // namespace zibbo::playtest
