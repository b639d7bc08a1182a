#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

/// Counts down in real time, and then starts play.
class UiCountDown : public Component {
protected:
    void OnCreate() override;
    void OnStart() override { counterText->node->SetActive(false); }

private:
    void OnChangeState(MinigameFlowState state);
    Routine CountDown();

    int count = 3;
    Ref<Text> counterText;
    std::string tickSound;
    std::string goSound;
    FIELDS(count, counterText, tickSound, goSound)
};

}  // namespace zibbo
