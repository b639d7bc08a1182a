#pragma once

#include "minigames/frame/MinigameFlowSettings.h"
#include "minigames/frame/hud/UiStateWidget.h"

namespace zibbo {

/// The root of the HUD.
class UiMinigame : public UiStateWidget<MinigameFlowState::PLAING> {
public:
    /// Destroys the widgets that the game does not use.
    void Init(const MinigameFlowSettings& settings);

private:
    Ref<Node> points;
    Ref<Node> lifes;
    Ref<Node> timer;
    FIELDS(points, lifes, timer)
};

}  // namespace zibbo
