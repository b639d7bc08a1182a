#pragma once

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

/// Base of the widgets that are shown in one state of the run and hidden in all others. They hear nothing until they
/// are created, so scenes author them active.
template <MinigameFlowState SHOWN_IN>
class UiStateWidget : public Component {
protected:
    /// An override calls this first.
    void OnCreate() override {
        SignalsMinigame::_OnChangeState.Add(this,
                                            [this](MinigameFlowState state) { node->SetActive(state == SHOWN_IN); });
    }
};

}  // namespace zibbo
