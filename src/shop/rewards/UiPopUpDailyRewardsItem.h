/*
 * Declares the view of a single calendar day, whose parts are listed in FIELDS and drawn by Init.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "services/cloud/DailyRewardsDTO.h"

namespace zibbo {

/// One day of the calendar.
class UiPopUpDailyRewardsItem : public Component {
public:
    // This name hides the enum's inside the class, hence the zibbo:: here and below.
    zibbo::DailyRewardsDay DailyRewardsDay() const { return dailyRewardsDay; }
    void Init(const std::function<void(const UiPopUpDailyRewardsItem&)>& onClickReward,
              const std::vector<DailyRewardsRewardsDTO>& rewards, bool isObtained, bool isAvailable);

private:
    // The popup uses this as an index into its calendar, so it has to name a day that the calendar
    // has.
    zibbo::DailyRewardsDay dailyRewardsDay = zibbo::DailyRewardsDay::NONE;
    Ref<Button> button;
    Ref<Node> obtainedPanel, availablePanel;
    Ref<Text> textScareGem, textMonsterCoin;
    Shared<Sprite> spriteScareGem, spriteMonsterCoin;
    Ref<Image> spriteRendererScareGem, spriteRendererMonsterCoin;
    FIELDS(dailyRewardsDay, button, obtainedPanel, availablePanel, textScareGem, textMonsterCoin, spriteScareGem,
           spriteMonsterCoin, spriteRendererScareGem, spriteRendererMonsterCoin)
};

}  // namespace zibbo
