/*
 * Prints a shop card as text, one field to a line, with the type by name and exclusivePieces
 * joined by commas. PurchaseData and the sprites are left out; IsPurchased is included.
 */
#include "shop/records/ShopConfigData.h"

namespace zibbo {

std::string ShopItemData::ToString() const {
    return fmt::format(
        "Type: {}\nTitle: {}\nDescription: {}\nAlertText: {}\nImage: {}\nImageBg: {}\nExclusivePieces: {}\n"
        "PurchaseId: {}\nExpiresOffer: {}\nButtonText: {}\nButtonIcon: {}\nRewardCoin: {}\nRewardGem: {}\n"
        "Percent: {}\nPrevAmount: {}\nIsPurchased: {}\n",
        EnumName(type), title, description, alertText, image, imageBg, fmt::join(exclusivePieces, ", "), purchaseId,
        expiresOffer, buttonText, buttonIcon, rewardCoin, rewardGem, percent, prevAmount, IsPurchased);
}

}  // namespace zibbo
