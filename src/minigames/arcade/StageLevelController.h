#pragma once

#include "core/themes/GameAssetLoader.h"
#include "core/utils/Transform.h"
#include "minigames/frame/LevelController.h"

namespace zibbo {

/// Base of the games that are played with buttons on one screen. It dresses the stage in a random theme, starts play
/// after each countdown, and shows the buttons while it lasts.
class StageLevelController : public LevelController {
protected:
    /// The name under which it keeps the loading overlay up.
    virtual std::string LoadingStep() const = 0;

    void OnAwake() override;
    void AfterStart() override {}
    void OnDispose() override;
    void OnEnable() override;
    void OnDisable() override;

    Orientation screenOrientation = Orientation::Landscape;
    Shared<GameAssetLoader> bgAndBasePlatformLoader;
    Transform platformBaseTransform;
    Ref<Node> uiPanelControlButtons;
    FIELDS_WITH(LevelController, screenOrientation, bgAndBasePlatformLoader, platformBaseTransform,
                uiPanelControlButtons)

private:
    void Init(Orientation orientation);
    void OnLoadParalax(const Ref<Node>& /*background*/) { TryInit(); }
    void OnLoadBasePlatforms(const Shared<NodePool>& pool);
    static void OnGetPlatform(const Ref<Node>& platform) { platform->SetActive(true); }
    static void OnRetunPlatform(const Ref<Node>& platform) { platform->SetActive(false); }
    void TryInit();

    void OnChangeState(MinigameFlowState state);
    /// A life that is caught brings its own sound.
    void OnLifeIncreases(int /*amount*/) {}
    void OnLifeDecreases(int amount);

    /// The background and the ground.
    int pendingLoads = 2;
};

}  // namespace zibbo
