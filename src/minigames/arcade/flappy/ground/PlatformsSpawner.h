#pragma once

#include "core/themes/GameAssetLoader.h"
#include "minigames/arcade/flappy/ground/PlatformController.h"

namespace zibbo::FlappyMonster {

/// The parent of the ground's tiles. They may be placed by hand, or laid from a theme by `Init`.
class PlatformsSpawner : public Component {
public:
    void Init(Shared<GameAssetLoader> loader);

    /// The tiles report nothing until this is set.
    bool playerHasMove = false;
    Shared<NodePool> tilePlatformPool;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void LayTiles();
    void OnGetTile(const Ref<Node>& tile);
    void OnReturnTile(const Ref<Node>& tile);
    void RemoveTile(const Ref<PlatformController>& tile);

    Shared<GameAssetLoader> assetLoader;
    Ref<Camera> cam;
    float offset = 58.71F;  ///< Where every tile but the first is laid.
    FIELDS(assetLoader, cam, playerHasMove, offset)

    std::vector<Ref<PlatformController>> _generatedPlatform;
    Shared<CameraBounds> _cameraBounds;
};

}  // namespace zibbo::FlappyMonster
