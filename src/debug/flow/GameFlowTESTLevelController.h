#pragma once

#include "minigames/frame/LevelController.h"

namespace zibbo::test {

/// The controller of a minigame with no game in it. It logs the main states of the flow.
class GameFlowTESTLevelController : public LevelController {
protected:
    void OnAwake() override;
    void AfterStart() override {}
    void OnDispose() override;

private:
    void OnChangeState(MinigameFlowState state);
};

}  // namespace zibbo::test
