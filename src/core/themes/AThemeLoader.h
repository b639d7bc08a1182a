#pragma once

#include "core/Pool.h"
#include "core/themes/GameAssetLoaderData.h"
#include "core/themes/LevelAssetLoaderData.h"

namespace zibbo {

using NodePool = Pool<Ref<Node>>;

/// What a pool load calls. Any of them may be absent.
struct GameAssetHooks {
    /// Gets null when the slot is empty (at once), or when nothing in it could be made.
    std::function<void(Shared<NodePool>)> OnEnd;
    NodePool::Callback OnGetFromPool;
    NodePool::Callback OnRetunToPool;
};

/// Picks a theme and makes its backgrounds, platforms and obstacles. All who share the asset share its theme and its
/// instances. A load ends on the next frame; one overtaken by `Release` or by a scene change makes nothing and calls
/// nobody.
class AThemeLoader : public Asset {
public:
    /// Selects the theme with this index, or any theme when it is negative, and returns the choice.
    int UseRandom(int index = -1);

    /// `onEnd` gets an empty node when the background could not be made.
    void LoadParalax(Orientation orientation, std::function<void(Ref<Node>)> onEnd);
    /// Each makes `number` of every template in its slot.
    void LoadPoolTilePlatforms(GameAssetHooks hooks, int number);
    void LoadPoolObstacle(GameAssetHooks hooks, int number);
    void LoadPoolDecorativeElements(GameAssetHooks hooks, int number);
    /// Calls nobody when the scene has no power-ups.
    void LoadPoolPowerUps(GameAssetHooks hooks, const std::string& sceneName, int number);

    /// Destroys everything that was made.
    void Release();

protected:
    const LevelAssetLoaderData& Theme() const;
    Task<> LoadWithPool(std::vector<AssetRef<Node>> references, GameAssetHooks hooks, int number, bool useTile = false,
                        Ref<Node> parent = {});
    /// Gives a tile platform the selected theme's sprites.
    virtual void ReplaceTiles(const Node& platform) const = 0;

    int randomItem = 0;

private:
    Task<> LoadOne(AssetRef<Node> reference, std::function<void(Ref<Node>)> onEnd);
    /// Waits for a load's turn, and says whether it is still wanted.
    Task<bool> AwaitTurn();
    Ref<Node> Make(const AssetRef<Node>& reference);

    std::vector<Shared<LevelAssetLoaderData>> levelAssetData;
    std::vector<Shared<GameAssetLoaderData>> gameAssetData;
    FIELDS(levelAssetData, gameAssetData)

    std::vector<Ref<Node>> currentAssetList;
    int releases = 0;
};

}  // namespace zibbo
