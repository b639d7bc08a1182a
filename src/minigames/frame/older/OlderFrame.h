#pragma once

#include "minigames/frame/older/EndGamePanel.h"
#include "minigames/frame/older/PauesPanel.h"

namespace zibbo {

/// The screens around an older minigame, gathered so that its controller needs only one reference.
class OlderFrame : public Component {
public:
    Orientation orientation = Orientation::Landscape;
    Ref<Node> pointsPanel;  ///< The HUD.
    Ref<Button> btnPause;
    /// The intro and the countdown, which swallow touches. Without one, play starts at once.
    Ref<Node> introPanel;
    Ref<PauesPanel> pausePanel;
    Ref<EndGamePanel> endGamePanel;
    Ref<Button> btnEndGameExit;
    Ref<Button> btnReload;
    FIELDS(orientation, pointsPanel, btnPause, introPanel, pausePanel, endGamePanel, btnEndGameExit, btnReload)
};

}  // namespace zibbo
