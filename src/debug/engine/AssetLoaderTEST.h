/*
 * Declares a manual test of the theme loader. The public methods choose, load and release a theme;
 * the private callbacks record progress in flags shared by the whole class. Only platforms need
 * their pool remembered, because one copy is given back later.
 */
#pragma once

#include "core/themes/GameAssetLoader.h"
#include "engine/ui/Toggle.h"

namespace zibbo::test {

/// Loads a level theme and takes a few things from its pools.
class AssetLoaderTEST : public Component {
public:
    /// Only chooses the theme; a negative index is any.
    void LoadByIndex(int index);
    /// Also loads its backdrop and platforms.
    void LoadByIndex(int index, bool full);

    // Choose and Load give each LoadByIndex overload a name of its own, which ACTION can refer to.
    void Choose(int index) { LoadByIndex(index); }
    void Load(int index) { LoadByIndex(index, false); }
    void Release();

    // Nothing in this class calls these three; whoever loads such a pool passes it in here.
    void OnLoadObstacle(const Shared<NodePool>& pool) { TakeOne(pool, isObstacleLoaded); }
    void OnLoadDecorativeElements(const Shared<NodePool>& pool) { TakeOne(pool, isDecorativeElementsLoaded); }
    void OnLoadPowerUps(const Shared<NodePool>& pool) { TakeOne(pool, isPowerUpsLoaded); }

protected:
    void OnStart() override;
    // Also cancels the delayed return, which would otherwise use a destroyed component.
    void OnDestroy() override { Release(); }

private:
    void FromUiToggleLanscape(bool isLanscape);
    void OnLoadParalax();
    void OnLoadPlatforms(const Shared<NodePool>& pool);
    void OnLoadTilePlatforms(const Shared<NodePool>& pool) { TakeOne(pool, isTilePlatformsLoaded); }
    void TakeOne(const Shared<NodePool>& pool, bool& isLoaded);
    void RetunToPool();
    void CheckCompletion() const;

    Shared<GameAssetLoader> loaderAsset;
    Ref<Toggle> toggleLanscape;
    // Read when the backdrop is loaded, so a change shows only after another load.
    Orientation screenOrientation = Orientation::Portrait;
    int indexAsset = 0;
    FIELDS(loaderAsset, toggleLanscape, screenOrientation, indexAsset)

    bool isParalaxLoaded = false;
    // True means that the callback came, even with a null pool.
    bool isPlatformsLoaded = false;
    bool isTilePlatformsLoaded = false;
    bool isObstacleLoaded = false;
    bool isDecorativeElementsLoaded = false;
    bool isPowerUpsLoaded = false;
    // Kept so that `go` returns to the pool it was taken from.
    Shared<NodePool> platforms;
    Ref<Node> go;
};

}  // namespace zibbo::test
