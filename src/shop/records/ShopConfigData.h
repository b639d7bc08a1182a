#pragma once

#include "services/economy/PurchaseData.h"

namespace engine {
class Sprite;
}

namespace zibbo {

enum class ShopItemType { MONSTER_PACK, MONSTER_PIECE, CURRENCY, REMOVE_AD, FOLLOW };
enum class PurchaseType { FREE, AD, MC, SG, MC_SG };
enum class SocialRewards {
    NONE = -1,
    SOCIAL_REWARD_FACEBOOK,
    SOCIAL_REWARD_INSTAGRAM,
    SOCIAL_REWARD_TIKTOK,
    SOCIAL_REWARD_X
};

/// One card of the shop. Its texts are localisation keys, and its pictures keys of the icon catalogue.
struct ShopItemData {
    ShopItemType type = ShopItemType::MONSTER_PACK;
    std::string title;
    std::string description;
    std::string alertText;
    std::string image;
    std::string imageBg;
    std::vector<std::string> exclusivePieces;
    /// A purchase of the economy, "SCARE_GEM_FREE", or the social page of a follow card.
    std::string purchaseId;
    std::string expiresOffer;
    std::string buttonText;
    std::string buttonIcon;
    int rewardCoin = 0;
    int rewardGem = 0;
    int percent = 0;
    int prevAmount = 0;
    FIELDS(type, title, description, alertText, image, imageBg, exclusivePieces, purchaseId, expiresOffer, buttonText,
           buttonIcon, rewardCoin, rewardGem, percent, prevAmount)

    /// These are filled by the shop, never by the document.
    Shared<zibbo::PurchaseData> PurchaseData;
    Shared<Sprite> ImageBGSprite;
    Shared<Sprite> ImageSprite;
    Shared<Sprite> ImageButtonIconSprite;
    bool IsPurchased = false;

    std::string ToString() const;
};

template <class Card>
struct CollectionData {
    std::string title;
    std::string expires;
    std::vector<Card> cards;
    FIELDS(title, expires, cards)
};

template <class Card>
struct SectionData {
    std::string title;
    std::vector<CollectionData<Card>> collection;
    FIELDS(title, collection)
};

struct ShopTabConfigData {
    std::vector<SectionData<ShopItemData>> horizontalSectionsData;
    std::vector<SectionData<ShopItemData>> verticalSectionData;
    FIELDS(horizontalSectionsData, verticalSectionData)
};

/// The remote document "SHOP_CONFIG".
struct ShopConfigData {
    std::vector<ShopTabConfigData> shopTabConfigData;
    FIELDS(shopTabConfigData)
};

}  // namespace zibbo
