#pragma once

#include "minigames/frame/LevelController.h"
#include "minigames/platform/jump/PlatformBuilder.h"

namespace zibbo {

/// Starts the infinite jump's platforms, and its play after each countdown.
class InfiniteJumpLevelController : public LevelController {
    void OnAwake() override;
    void AfterStart() override {}
    void OnEnable() override;
    void OnDisable() override;

    void OnChangeState(MinigameFlowState state);

    Orientation screenOrientation = Orientation::Portrait;
    Ref<PlatformBuilder> platformBuilder;
    FIELDS_WITH(LevelController, screenOrientation, platformBuilder)
};

}  // namespace zibbo
