/*
 * Fills in a pack's title and image, and rebuilds its list by cloning the first child once per
 * reward.
 */
#include "shop/popups/offers/AUiPopUpMonsterPack.h"

#include "core/extensions/TransformExtensions.h"

namespace zibbo {

void AUiPopUpMonsterPack::ShowPack(const ShopItemHorizontalCardData& data, const std::vector<std::string>& exclusive) {
    title->SetEntry(data.Title);
    image->sprite = data.ImageSprite;

    const Ref<Node> list = containerPieces->node;
    // Starts at 1 to spare the template, which is cloned below.
    TransformExtensions::DestoryChild(list, 1);
    list->Rect().SetAnchoredPosition({0, 0});
    list->Child(0)->SetActive(false);
    // Two passes put marked pieces first and keep the reward order within each group: A, B, C with
    // B exclusive becomes B, A, C.
    for (const bool marked : {true, false}) {
        for (const std::string& id : data.PurchaseData->rewards) {
            if ((std::ranges::count(exclusive, id) > 0) == marked) {
                const Ref<Node> entry = Instantiate(list->Child(0), list);
                entry->Child(0)->Get<Image>()->sprite = soShopIcons->GetImage(id);
                entry->Child(1)->SetActive(marked);
                entry->SetActive(true);
            }
        }
    }
}

}  // namespace zibbo
