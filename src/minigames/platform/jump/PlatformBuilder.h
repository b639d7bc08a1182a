#pragma once

#include "core/themes/GameAssetLoader.h"
#include "core/utils/Transform.h"
#include "minigames/frame/shared/Pointer.h"

namespace zibbo {

/// Dresses the infinite jump in a random theme, and lays a row of pooled platforms each time its node rises past the
/// last one. It belongs above the view.
class PlatformBuilder : public Component {
public:
    /// Keeps the loading overlay up until the first rows stand.
    void Init(Orientation screenOrientation);
    void BuildInitialPlatforms();

    /// Half the width over which platforms are spread.
    float XRange() const { return xRange; }
    void SetXRange(float value) { xRange = std::abs(value); }

private:
    void OnFrame() override;
    void OnDestroy() override;

    using OnLoad = void (PlatformBuilder::*)(const Shared<NodePool>&);

    void LoadPlatforms(GameAssetLoader& loader, int copies, OnLoad onEnd);
    void OnLoadParalax(const Ref<Node>& /*background*/) { CountLoad(); }
    void OnLoadBasePlatforms(const Shared<NodePool>& pool);
    void OnLoadNormalPlatforms(const Shared<NodePool>& pool) { KeepPool(poolNormalPlatform, pool); }
    void OnLoadBrokenPlatforms(const Shared<NodePool>& pool) { KeepPool(poolBrokenPlatform, pool); }
    void OnLoadSpecialPlatforms(const Shared<NodePool>& pool) { KeepPool(poolSpecialPlatforms, pool); }
    /// It stays hidden until it has been placed, since a moving one measures its way as it is shown.
    static void OnGetPlatform(const Ref<Node>& /*platform*/) {}
    static void OnRetunPlatform(const Ref<Node>& platform) { platform->SetActive(false); }
    void KeepPool(Shared<NodePool>& slot, Shared<NodePool> pool);
    void CountLoad();

    float RowHeight() const { return startingY + separationY * static_cast<float>(created); }
    void BuildRow();
    /// Empty when the chosen pool has run out.
    Ref<Node> PlacePlatform(float x);
    Ref<Node> ChoosePlatform();

    Ref<Node> platfomrParent;
    float startingY = 0;
    float xRange = 0;
    float separationY = 0.75F;
    float separationX = 0.75F;
    int initialPlatforms = 0;
    int brokenAppearAfterPoints = 100;
    float incrementDificulty = 0.005F;    ///< Each second.
    float dificulty = 0;                  ///< The chance that a platform comes from the broken pool.
    float percentSpecialPlatform = 0.2F;  ///< From 0 to 1.
    Ref<Pointer> pointer;
    Transform platformBaseTransform;
    Shared<GameAssetLoader> bgAndBasePlatformLoader;
    Shared<GameAssetLoader> normalPlatformLoader;
    Shared<GameAssetLoader> brokenPlatformLoader;
    Shared<GameAssetLoader> specialPlatformLoader;
    FIELDS(platfomrParent, startingY, xRange, separationY, separationX, initialPlatforms, brokenAppearAfterPoints,
           incrementDificulty, dificulty, percentSpecialPlatform, pointer, platformBaseTransform,
           bgAndBasePlatformLoader, normalPlatformLoader, brokenPlatformLoader, specialPlatformLoader)

    Shared<NodePool> poolNormalPlatform;
    Shared<NodePool> poolBrokenPlatform;
    Shared<NodePool> poolSpecialPlatforms;
    int created = 0;
    /// No platform breaks up to this row.
    int lastBroken = 0;
    bool isInit = false;
    /// The loads that are still awaited.
    int countAddressableCreated = 0;
};

}  // namespace zibbo
