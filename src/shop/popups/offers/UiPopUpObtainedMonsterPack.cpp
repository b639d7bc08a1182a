/*
 * Shows a pack with an empty exclusive list, so its pieces stay unmarked and in reward order.
 */
#include "shop/popups/offers/UiPopUpObtainedMonsterPack.h"

#include "shop/screen/ListSize.h"

namespace zibbo {

COMPONENT(UiPopUpObtainedMonsterPack)

void UiPopUpObtainedMonsterPack::Init(Shared<ShopItemHorizontalCardData> data) {
    ShowPack(*data, {});
    ResizeParentContentAxisX(containerPieces, true);
}

}  // namespace zibbo
