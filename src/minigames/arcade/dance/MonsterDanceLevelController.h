#pragma once

#include "core/themes/GameAssetLoader.h"
#include "core/utils/Transform.h"
#include "minigames/frame/LevelController.h"

namespace zibbo {

/// The dance: it dresses the stage in a random theme, and shows the buttons during play.
class MonsterDanceLevelController : public LevelController {
protected:
    void OnAwake() override;
    void AfterStart() override {}
    void OnDispose() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init(Orientation orientation);
    void OnLoadBasePlatforms(const Shared<NodePool>& pool);
    void TryInit();
    void OnChangeState(MinigameFlowState state);
    void OnLifeDecreases(int amount);
    Task<> StarPlay();

    Orientation screenOrientation = Orientation::Landscape;
    Shared<GameAssetLoader> bgAndBasePlatformLoader;
    Transform platformBaseTransform;
    Ref<Node> uiPanelControlButtons;
    FIELDS_WITH(LevelController, screenOrientation, bgAndBasePlatformLoader, platformBaseTransform,
                uiPanelControlButtons)

    int pendingLoads = 2;
};

}  // namespace zibbo
