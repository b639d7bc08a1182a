#pragma once

#include "core/Game.h"
#include "engine/ui/CanvasGroup.h"

namespace zibbo {

/// Shows a hint, and spares the fuel, until the player first touches the hill climb.
class HillClimbManager : public Component {
public:
    void OnTouch();
    void OnStartGame();

    /// Stays set for as long as the app runs, so only the first run waits; `FrameLoop::Shutdown` clears it.
    static inline bool gameStarted = false;

private:
    void OnCreate() override { ShowGroups(false); }
    void OnStart() override { ShowObjects(false); }
    void OnFrame() override;
    void ShowGroups(bool shown);
    void ShowObjects(bool shown);

    std::vector<Ref<Node>> objToActivate;
    std::vector<Ref<CanvasGroup>> deactivateWithAlphaColor;
    Ref<Node> touchToStart;
    FIELDS(objToActivate, deactivateWithAlphaColor, touchToStart)

    bool hasStarted = false;
};

}  // namespace zibbo
