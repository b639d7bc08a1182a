/*
 * Draws one calendar day: each currency's amount and picture appear only if the day grants it, and
 * a click is handed to the popup, which decides whether the day can be claimed.
 */
#include "shop/rewards/UiPopUpDailyRewardsItem.h"

#include "engine/render/Sprite.h"

namespace zibbo {

COMPONENT(UiPopUpDailyRewardsItem)

void UiPopUpDailyRewardsItem::Init(const std::function<void(const UiPopUpDailyRewardsItem&)>& onClickReward,
                                   const std::vector<DailyRewardsRewardsDTO>& rewards, bool isObtained,
                                   bool isAvailable) {
    const auto show = [&](std::string_view id, const Ref<Text>& text, const Ref<Image>& image,
                          const Shared<Sprite>& sprite) {
        const auto reward = std::ranges::find(rewards, id, &DailyRewardsRewardsDTO::id);
        const bool given = reward != rewards.end();
        // A reward of 50 gives "x50"; without one, the text and the picture are both hidden.
        if (text) {
            text->node->SetActive(given);
            text->SetText(fmt::format("x{}", given ? reward->quantity : 0));
        }
        if (image) {
            image->node->SetActive(given && sprite);
            image->sprite = sprite;
        }
    };
    show("MONSTER_COIN", textMonsterCoin, spriteRendererMonsterCoin, spriteMonsterCoin);
    show("SCARE_GEM", textScareGem, spriteRendererScareGem, spriteScareGem);
    // Init runs again with each status, and without this one click would call the handler several
    // times.
    button->onClick.RemoveAll(this);
    button->onClick.Add(this, [this, onClickReward] { onClickReward(*this); });
    obtainedPanel->SetActive(isObtained);
    availablePanel->SetActive(isAvailable);
}

}  // namespace zibbo
