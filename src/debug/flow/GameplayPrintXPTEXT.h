#pragma once

#include "core/Game.h"
#include "engine/ui/Ui.h"
#include "minigames/frame/MinigameFlowData.h"

namespace zibbo::test {

/// Shows the result of a run as a table of before and after.
class GameplayPrintXPTEXT : public Component {
protected:
    void OnCreate() override;

private:
    void Show(const MinigameFlowData& data) const;

    Ref<Text> initualLevel, finalLevel;
    Ref<engine::Slider> initualProgress, finalProgress;
    Ref<Text> initualCoinsForExperience, finalCoinsForExperience;
    Ref<Text> initualCoinsForLevelUp, finalCoinsForLevelUp;
    Ref<Text> initualCoinsTotalForLevelUp, finalCoinsTotalForLevelUp;
    Ref<Text> initualCoinsTotal, finalCoinsTotal;
    FIELDS(initualLevel, finalLevel, initualProgress, finalProgress, initualCoinsForExperience, finalCoinsForExperience,
           initualCoinsForLevelUp, finalCoinsForLevelUp, initualCoinsTotalForLevelUp, finalCoinsTotalForLevelUp,
           initualCoinsTotal, finalCoinsTotal)
};

}  // namespace zibbo::test
