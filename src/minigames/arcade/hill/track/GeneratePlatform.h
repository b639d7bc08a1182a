#pragma once

#include "core/themes/GameAssetLoader.h"
#include "engine/physics/Layer.h"
#include "minigames/arcade/hill/track/PlatformController.h"

namespace zibbo {

/// The endless track: a backdrop, one fuel can, and two pieces that leap-frog ahead of the car.
class GeneratePlatform : public Component {
public:
    std::vector<Ref<Node>> energyList;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { assetLoader->Release(); }

    void OnGetFromPool(const Ref<Node>& piece);
    void OnReturnToPool(const Ref<Node>& piece) const;
    void LayFirstPieces(const Shared<NodePool>& pool);
    void FindPieceUnderCar();
    void LeapFrog();

    Shared<GameAssetLoader> assetLoader;
    Ref<Node> player;
    LayerMask terrain;
    FIELDS(assetLoader, player, terrain)

    Shared<CameraBounds> _cameraBounds;
    std::vector<Ref<Node>> platforms;
    /// The piece under the car, and the one it has left.
    Ref<SpookyHill::PlatformController> selectedController;
    Ref<SpookyHill::PlatformController> prevController;
};

}  // namespace zibbo
