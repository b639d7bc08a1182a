#pragma once

#include "core/themes/GameAssetLoader.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

/// Base of both flying games' generators: a random theme's background, and a pool of its pipes. It stands right of the
/// screen, where the pipes start.
class PipeCourse : public Component {
public:
    void ObstaclreReturnToool(const Ref<Node>& obstacle) { platformPool->Return(obstacle); }

    /// Null until the pipes are loaded.
    Shared<NodePool> platformPool;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Clears the course for a second chance.
    virtual void OnChangeState(MinigameFlowState state);
    virtual void OnBackgroundLoaded() {}
    virtual void OnPipesLoaded() {}
    /// Does nothing when no pipe is free.
    void PlacePipe(float height);

    Shared<GameAssetLoader> assetLoaderPipes;
    Shared<GameAssetLoader> assetLoaderBG;
    FIELDS(assetLoaderPipes, assetLoaderBG)

    int theme = 0;

private:
    void OnGetPipe(const Ref<Node>& pipe);
    void OnReturnPipe(const Ref<Node>& pipe);

    std::vector<Ref<Node>> listActivePlatforms;
};

}  // namespace zibbo
