#include "debug/flow/GameplayPrintXPTEXT.h"

#include "core/extensions/ArrayExtensions.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo::test {

COMPONENT(GameplayPrintXPTEXT)

void GameplayPrintXPTEXT::OnCreate() {
    SignalsMinigame::_OnUpdateMinigameFlowData.Add(this, &GameplayPrintXPTEXT::Show);
}

void GameplayPrintXPTEXT::Show(const MinigameFlowData& data) const {
    initualLevel->SetText(std::to_string(data.InitialLevel));
    finalLevel->SetText(std::to_string(data.FinalLevel));
    initualProgress->SetValue(data.InitialProgressLevel);
    finalProgress->SetValue(data.FinalProgressLevel);
    for (const Ref<Text>& coins :
         {initualCoinsForExperience, initualCoinsForLevelUp, initualCoinsTotalForLevelUp, initualCoinsTotal}) {
        coins->SetText("0");
    }
    finalCoinsForExperience->SetText(std::to_string(data.MonsterCoinsForExperience));
    finalCoinsForLevelUp->SetText(ArrayExtensions::ToPrint(data.MonsterCoinsForLevlUp, ", "));
    finalCoinsTotalForLevelUp->SetText(std::to_string(data.MonsterCoinsTotalForLevlUp));
    finalCoinsTotal->SetText(std::to_string(data.TotalMonsterCoins));
}

}  // namespace zibbo::test
