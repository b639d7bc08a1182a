#pragma once

#include "core/themes/GameAssetLoader.h"
#include "core/utils/Transform.h"
#include "minigames/frame/LevelController.h"

namespace zibbo {

/// Dresses the falling-items game in a theme, starts play, and shows the buttons while it lasts.
class FallingItemsLevelController : public LevelController {
protected:
    void OnAwake() override;
    void AfterStart() override {}
    void OnDispose() override;

private:
    void PlaceGround(const Shared<NodePool>& pool);
    void OnLoadDone();
    void OnChangeState(MinigameFlowState state);
    static Routine StartPlaying();

    Orientation screenOrientation = Orientation::Landscape;
    Shared<GameAssetLoader> bgAndBasePlatformLoader;
    Transform platformBaseTransform;
    Ref<Node> uiPanelControlButtons;
    FIELDS_WITH(LevelController, screenOrientation, bgAndBasePlatformLoader, platformBaseTransform,
                uiPanelControlButtons)

    /// The background and the ground.
    int awaitedLoads = 2;
};

}  // namespace zibbo
