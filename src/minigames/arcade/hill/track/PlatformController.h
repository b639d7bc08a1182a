#pragma once

#include "minigames/arcade/hill/track/MapSpritesLibrary.h"
#include "minigames/frame/shared/CameraBounds.h"

namespace zibbo::SpookyHill {

/// One piece of the track. It grows new hills whenever it is enabled, and puts the fuel can out ahead of the car.
class PlatformController : public Component {
public:
    /// As authored, where it was created.
    const Rect& Bounds() const { return _bounds; }
    /// Their owner keeps them up to date.
    void SetCameraBounds(Shared<CameraBounds> cb) { _cameraBounds = std::move(cb); }
    bool IsInCamera() const;
    /// In the world.
    Vec2 HillPoint(int index) const;

    Signal<Ref<PlatformController>> OnPlatformEnter;
    Signal<Ref<PlatformController>> OnPlatformExit;
    int levelLength = 0;

private:
    void OnCreate() override;
    void OnEnable() override { BuildMap(); }
    void OnFrame() override;
    void BuildMap();
    void FuelGenerator();
    static void PlaceCan(Vec2 place);

    Shared<MapSO> mapSO;
    /// Whether it says so when it leaves the view.
    bool destroyByCameraLimits = false;
    FIELDS(mapSO, destroyByCameraLimits)

    Ref<MapSpritesLibrary> spritesLibrary;
    Ref<SplineTerrain> spriteShapeController;
    Ref<Node> driver;
    float finalPosX = 0;
    Rect _bounds;
    Shared<CameraBounds> _cameraBounds;
    bool inCamera = false;
};

}  // namespace zibbo::SpookyHill
