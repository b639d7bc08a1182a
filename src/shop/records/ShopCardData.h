/*
 * Gives each kind of shop card its own record, built from a ShopItemData. The records are layered:
 * ShopCardData has the common part, PricedCardData adds the purchase id and amounts,
 * DescribedCardData the texts, and the card types below add what is theirs. Each constructor
 * passes the same item down to its base, so one catalogue record fills every layer. Nothing here
 * is virtual, so a copy into a base type loses the added fields.
 */
#pragma once

#include "shop/records/ShopConfigData.h"

namespace zibbo {

/// What a card hands to the popups and the purchase flows: a copy of its catalogue record, which shares the purchase
/// and the sprites with it.
struct ShopCardData {
    // The default item makes this the default constructor as well. IsPurchased has no initialiser
    // of its own, so it has to be set from an item here.
    explicit ShopCardData(const ShopItemData& item = {})
        : IsPurchased(item.IsPurchased),
          ImageBg(item.imageBg),
          PurchaseData(item.PurchaseData),
          ImageBGSprite(item.ImageBGSprite),
          ImageSprite(item.ImageSprite) {}

    bool IsPurchased;
    std::string ImageBg;
    Shared<zibbo::PurchaseData> PurchaseData;
    Shared<Sprite> ImageBGSprite;
    Shared<Sprite> ImageSprite;
};

struct PricedCardData : ShopCardData {
    explicit PricedCardData(const ShopItemData& item = {})
        : ShopCardData(item), PrevAmount(item.prevAmount), PurchaseId(item.purchaseId), Percent(item.percent) {}

    int PrevAmount;
    std::string PurchaseId;
    int Percent;
};

struct DescribedCardData : PricedCardData {
    explicit DescribedCardData(const ShopItemData& item = {})
        : PricedCardData(item),
          Image(item.image),
          Title(item.title),
          Description(item.description),
          AlertText(item.alertText) {}

    std::string Image;
    std::string Title;
    std::string Description;
    std::string AlertText;
};

struct ShopItemHorizontalCardData : DescribedCardData {
    explicit ShopItemHorizontalCardData(const ShopItemData& item = {})
        : DescribedCardData(item), ExclusivePieces(item.exclusivePieces) {}

    std::vector<std::string> ExclusivePieces;
};

struct ShopItemHorizontalAdCardData : DescribedCardData {
    explicit ShopItemHorizontalAdCardData(const ShopItemData& item = {})
        : DescribedCardData(item), ExpiresOffer(item.expiresOffer) {}

    std::string ExpiresOffer;
};

struct ShopItemVerticalCardData : PricedCardData {
    using PricedCardData::PricedCardData;

    // Replaces the picture of this card only; the catalogue record keeps its own pointer.
    void AddImageSprite(Shared<Sprite> sprite) { ImageSprite = std::move(sprite); }
    std::string ToString() const;
};

struct ShopItemVerticalRealMoneyCardData : PricedCardData {
    explicit ShopItemVerticalRealMoneyCardData(const ShopItemData& item = {})
        : PricedCardData(item), Image(item.image) {}

    std::string Image;
};

// Derives from ShopCardData directly, so it carries no PurchaseId, Percent or PrevAmount.
struct ShopItemVerticalAdCardData : ShopCardData {
    explicit ShopItemVerticalAdCardData(const ShopItemData& item = {})
        : ShopCardData(item),
          ButtonText(item.buttonText),
          Image(item.image),
          ButtonIcon(item.buttonIcon),
          RewardCoin(item.rewardCoin),
          RewardGem(item.rewardGem),
          ImageButtonIconSprite(item.ImageButtonIconSprite) {}

    std::string ButtonText;
    std::string Image;
    std::string ButtonIcon;
    int RewardCoin;
    int RewardGem;
    Shared<Sprite> ImageButtonIconSprite;
};

}  // namespace zibbo
