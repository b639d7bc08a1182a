#pragma once

#include "core/Game.h"
#include "engine/async/Aside.h"
#include "engine/paint/PaintSurface.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace zibbo {

/// A monster's folder holds one PNG file for each part, named after the part's node. A picture that is missing,
/// damaged, too large or a link reads as nothing.
namespace MonsterPictures {

/// PNG files by part name.
using Table = std::map<std::string, std::string>;

/// Replaces the whole folder, and marks it as unfinished until `MonsterSaverrr` writes its record. Throws when it
/// cannot, or when the name cannot be a folder's.
void Write(const std::string& monster, const Table& pictures);
std::string Encode(PaintSurface& surface);

Shared<Texture> ReadTexture(const std::string& monster, const std::string& part);
std::optional<Bitmap> ReadBitmap(const std::string& monster, const std::string& part);
/// The painted head, small and cut close, as the monster list shows it. A copy is kept beside the pictures with a
/// fingerprint of the head it was made from, and it is made again whenever the head has changed or the copy is missing
/// or damaged: the pictures are what count.
struct Portrait {
    /// Null when the head is missing, damaged or blank, and while it is being made.
    Shared<Sprite> sprite;
    /// The copy to keep, being made from the head on a thread of its own, when the kept one would not do.
    Coming<std::string> making;
};
Portrait ReadPortrait(const std::string& monster);
/// Keeps the copy that `ReadPortrait` was making, and gives its sprite: null when the head could make none.
Shared<Sprite> KeepPortrait(const std::string& monster, const std::string& copy);

/// The key of the sprite that shows a piece in its family's own colours.
std::string FamilyColoursOf(const std::string& pieceKey);

}  // namespace MonsterPictures

}  // namespace zibbo
