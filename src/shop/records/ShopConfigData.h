/*
 * Describes the shop's catalogue as nested records: tabs hold horizontal and vertical sections,
 * sections hold collections, and collections hold cards. ShopView walks this tree after it is
 * fetched and adds the purchases, found by purchaseId, and the sprites to the cards.
 */
#pragma once

#include "services/economy/PurchaseData.h"

namespace engine {
// Enough for the Shared members below; code that calls a sprite's methods includes
// engine/render/Sprite.h.
class Sprite;
}

namespace zibbo {

// ShopView picks a card's picture by this type: the first reward for MONSTER_PIECE, purchaseId for
// MONSTER_PACK, and image for the rest.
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

    const auto& Type() const { return type; }
    const auto& Title() const { return title; }
    const auto& Description() const { return description; }
    const auto& AlertText() const { return alertText; }
    const auto& Image() const { return image; }
    const auto& ImageBg() const { return imageBg; }
    const auto& ExclusivePieces() const { return exclusivePieces; }
    const auto& PurchaseId() const { return purchaseId; }
    const auto& ExpiresOffer() const { return expiresOffer; }
    const auto& ButtonText() const { return buttonText; }
    const auto& ButtonIcon() const { return buttonIcon; }
    const auto& RewardCoin() const { return rewardCoin; }
    const auto& RewardGem() const { return rewardGem; }
    const auto& Percent() const { return percent; }
    const auto& PrevAmount() const { return prevAmount; }

    /// These are filled by the shop, never by the document.
    Shared<zibbo::PurchaseData> PurchaseData;
    Shared<Sprite> ImageBGSprite;
    Shared<Sprite> ImageSprite;
    Shared<Sprite> ImageButtonIconSprite;
    // ShopView sets this on the copy that it gives to a card, not on the record in the catalogue.
    bool IsPurchased = false;

    std::string ToString() const;
};

// ShopView unpacks this by position as [title, expires, cards], so adding or moving a member means
// changing the code there too.
template <class Card>
struct CollectionData {
    std::string title;
    std::string expires;
    std::vector<Card> cards;
    FIELDS(title, expires, cards)

    const auto& Title() const { return title; }
    const auto& Expires() const { return expires; }
    const auto& Cards() const { return cards; }
};

template <class Card>
struct SectionData {
    std::string title;
    std::vector<CollectionData<Card>> collection;
    FIELDS(title, collection)

    const auto& Title() const { return title; }
    const auto& Collection() const { return collection; }
};

struct ShopTabConfigData {
    std::vector<SectionData<ShopItemData>> horizontalSectionsData;
    std::vector<SectionData<ShopItemData>> verticalSectionData;
    FIELDS(horizontalSectionsData, verticalSectionData)
};

/// The remote document "SHOP_CONFIG".
struct ShopConfigData {
    // Matched by index with the tabs on screen: BuildShop reads one entry for each, and throws
    // when there are fewer.
    std::vector<ShopTabConfigData> shopTabConfigData;
    FIELDS(shopTabConfigData)
};

}  // namespace zibbo
