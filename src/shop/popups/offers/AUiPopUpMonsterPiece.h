#pragma once

#include "engine/locale/LocalizedText.h"
#include "engine/ui/Ui.h"
#include "shop/popups/AUiPopUpShopCard.h"
#include "shop/records/ShopCardData.h"

namespace zibbo {

/// Base of the popups that show one piece, with its monster's name and its part.
class AUiPopUpMonsterPiece : public AUiPopUpShopCard<ShopItemVerticalCardData> {
public:
    void Init(Shared<ShopItemVerticalCardData> data) override;
    void SetTextMonsterPart(std::string_view value) { textMonsterPart->SetText(fmt::format("({})", value)); }

protected:
    Ref<Image> image;
    Ref<LocalizedText> monsterPiece, monsterPart;
    Ref<Text> textMonsterPart;
    FIELDS_WITH(UiPopUpBase, image, monsterPiece, monsterPart, textMonsterPart)
};

}  // namespace zibbo
