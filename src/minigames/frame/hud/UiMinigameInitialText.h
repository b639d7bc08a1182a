#pragma once

#include "engine/ui/Button.h"
#include "minigames/frame/hud/UiStateWidget.h"

namespace zibbo {

/// The intro. Its button starts the countdown.
class UiMinigameInitialText : public UiStateWidget<MinigameFlowState::INIT_WITH_TEXT> {
protected:
    void OnCreate() override;

private:
    Ref<Button> btnPlay;
    FIELDS(btnPlay)
};

}  // namespace zibbo
