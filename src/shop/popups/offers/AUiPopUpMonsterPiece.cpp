/*
 * Shows the piece's image and turns its first reward's label into two text keys.
 */
#include "shop/popups/offers/AUiPopUpMonsterPiece.h"

namespace zibbo {

void AUiPopUpMonsterPiece::Init(Shared<ShopItemVerticalCardData> data) {
    image->sprite = data->ImageSprite;
    // A label is number_part_monster, and the monster's name may hold more underscores.
    const std::vector<std::string>& rewards = data->PurchaseData->rewards;
    std::string label = rewards.empty() ? "" : rewards.front();
    std::ranges::transform(label, label.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    // A missing underscore makes find return npos, and adding 1 wraps it to 0, which hides both
    // texts. For "12_arm_big_foot", `part` is 3 and `name` is 7, giving "arm" and "big_foot".
    const size_t part = label.find('_') + 1;
    const size_t name = label.find('_', part) + 1;
    monsterPart->node->SetActive(name > 0);
    monsterPiece->node->SetActive(name > 0);
    if (name > 0) {
        monsterPart->SetEntry("common_monsterpiece_" + label.substr(part, name - part - 1));
        monsterPiece->SetEntry("common_monstername_" + label.substr(name));
    }
}

}  // namespace zibbo
