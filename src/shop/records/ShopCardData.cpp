/*
 * Prints a vertical card as text, with the purchase as JSON and each sprite as its key. A card may
 * have no sprite, and keyOf then gives an empty string.
 */
#include "shop/records/ShopCardData.h"

#include "engine/render/Sprite.h"

namespace zibbo {

std::string ShopItemVerticalCardData::ToString() const {
    const auto keyOf = [](const Shared<Sprite>& sprite) { return sprite ? sprite->Key() : ""; };
    return fmt::format(
        "[ShopItemVerticalCardData] Result: \n  IsPurchased: {}\n  PrevAmount: {}\n  PurchaseId: {}\n  ImageBg: {}\n"
        "  Percent: {}\n  PurchaseData: {}\n  ImageBGSprite: {}\n  ImageSprite: {}",
        IsPurchased, PrevAmount, PurchaseId, ImageBg, Percent, Json::Write(PurchaseData), keyOf(ImageBGSprite),
        keyOf(ImageSprite));
}

}  // namespace zibbo
