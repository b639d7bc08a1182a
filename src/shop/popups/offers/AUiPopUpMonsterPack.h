#pragma once

#include "engine/locale/LocalizedText.h"
#include "engine/ui/Ui.h"
#include "monster/creator/SOMonsterIcons.h"
#include "shop/popups/AUiPopUpShopCard.h"
#include "shop/records/ShopCardData.h"

namespace zibbo {

/// Base of the popups that show a pack and list its pieces. The list's first child is the template of an entry: an
/// icon, then the mark of an exclusive piece.
class AUiPopUpMonsterPack : public AUiPopUpShopCard<ShopItemHorizontalCardData> {
protected:
    /// The `exclusive` pieces come first.
    void ShowPack(const ShopItemHorizontalCardData& data, const std::vector<std::string>& exclusive);

    Shared<SOMonsterIcons> soShopIcons;
    Ref<LocalizedText> title;
    Ref<Image> image;
    Ref<LinearLayout> containerPieces;
    FIELDS_WITH(UiPopUpBase, soShopIcons, title, image, containerPieces)
};

}  // namespace zibbo
