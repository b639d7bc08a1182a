#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo::test {

/// Names the state of the flow, and can keep a list of those that it has been through.
class UiStateTEST : public Component {
protected:
    void OnEnable() override { SignalsMinigame::_OnChangeState.Add(this, &UiStateTEST::OnChangeState); }
    void OnDisable() override { SignalsMinigame::_OnChangeState.RemoveAll(this); }

private:
    void OnChangeState(MinigameFlowState state);

    Ref<Text> text;
    bool registerStates = false;
    std::vector<MinigameFlowState> registerStatesList;
    FIELDS(text, registerStates, registerStatesList)
};

}  // namespace zibbo::test
