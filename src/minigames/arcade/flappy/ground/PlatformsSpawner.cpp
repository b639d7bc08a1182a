/*
 * Init asks the loader for a pool of tiles in the theme that ObstaclesGenerator left in
 * `levelCharged`, which must therefore be set first. Tiles taken from the pool are tied to this
 * spawner: one that enters the view has more laid, and one that leaves it is destroyed. The tiles
 * share one camera box, which is brought up to date here each frame.
 */
#include "minigames/arcade/flappy/ground/PlatformsSpawner.h"

#include "minigames/arcade/flappy/ObstaclesGenerator.h"

namespace zibbo::FlappyMonster {

COMPONENT_AS(PlatformsSpawner, "FlappyMonster.PlatformsSpawner")

namespace {
constexpr float GROUND_HEIGHT = -4.5F;
constexpr int COPIES_OF_EACH_TILE = 2;
}  // namespace

void PlatformsSpawner::Init(Shared<GameAssetLoader> loader) {
    assetLoader = std::move(loader);
    // Made before the pool is loaded, since OnGetTile hands it to the tiles, and a tile without it
    // never counts as in view.
    _cameraBounds = std::make_shared<CameraBounds>(cam);
    assetLoader->UseRandom(ObstaclesGenerator::levelCharged);
    const auto keepPool = [this](Shared<NodePool> pool) {
        tilePlatformPool = std::move(pool);
        LayTiles();
    };
    assetLoader->LoadPoolTilePlatforms({.OnEnd = keepPool,
                                        .OnGetFromPool = [this](const Ref<Node>& tile) { OnGetTile(tile); },
                                        .OnRetunToPool = [this](const Ref<Node>& tile) { OnReturnTile(tile); }},
                                       COPIES_OF_EACH_TILE);
}

void PlatformsSpawner::OnFrame() {
    if (_cameraBounds) {
        _cameraBounds->UpdateCameraBounds();
    }
}

void PlatformsSpawner::OnDestroy() {
    if (assetLoader) {
        assetLoader->Release();
    }
}

void PlatformsSpawner::LayTiles() {
    // Takes tiles until the pool gives none, and ends at once if there is no pool. Two tiles laid
    // on an empty list go to x = 0 and x = 58.71; while the list still holds one, new tiles go to
    // `offset`.
    while (const Ref<Node> tile = tilePlatformPool ? tilePlatformPool->Get() : Ref<Node>()) {
        tile->SetPosition(Vec3(_generatedPlatform.empty() ? 0 : offset, GROUND_HEIGHT, 0));
        _generatedPlatform.push_back(tile->Get<PlatformController>());
    }
}

void PlatformsSpawner::OnGetTile(const Ref<Node>& tile) {
    node->SetPosition(Vec3(0, GROUND_HEIGHT, 0));
    tile->SetParent(node);
    const Ref<PlatformController> platform = tile->Get<PlatformController>();
    platform->SetCameraBounds(_cameraBounds);
    platform->OnPlatformEnter.Add(this, [this](const Ref<PlatformController>&) { LayTiles(); });
    platform->OnPlatformExit.Add(this, &PlatformsSpawner::RemoveTile);
}

void PlatformsSpawner::OnReturnTile(const Ref<Node>& tile) {
    const Ref<PlatformController> platform = tile->Get<PlatformController>();
    // OnGetTile adds its listeners each time a tile is taken, so without this a reused tile would
    // report twice.
    platform->OnPlatformEnter.RemoveAll(this);
    platform->OnPlatformExit.RemoveAll(this);
}

void PlatformsSpawner::RemoveTile(const Ref<PlatformController>& tile) {
    std::erase(_generatedPlatform, tile);
    Destroy(tile->node);
}

}  // namespace zibbo::FlappyMonster
