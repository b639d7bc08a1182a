/*
 * Loads platforms without a parent, and switches the tiles of a tile platform through its
 * "Platform" child alone.
 */
#include "core/themes/LevelAssetLoader.h"

#include "core/D.h"
#include "core/themes/SwitchableTile.h"

namespace zibbo {

ASSET(LevelAssetLoader)

void LevelAssetLoader::LoadPoolPlatforms(LevelAssetHooks hooks, int number) {
    LoadWithPool(Theme().Platforms(), std::move(hooks), number);
}

void LevelAssetLoader::ReplaceTiles(const Node& platform) const {
    const Ref<Node> child = platform.Find("Platform");
    if (!child) {
        // A missing child or tilemap is only reported: the platform keeps its sprites and still
        // joins the pool.
        D::Print("e## " + platform.Name() + " no tine un hijo con el nombre [Platform]");
    } else if (const Ref<Tilemap> tilemap = child->Get<Tilemap>()) {
        SwitchableTile::SwitchAll(*tilemap, randomItem);
    } else {
        D::Print("e## En " + platform.Name() + " un hijo no tine el componente Tilemap");
    }
}

}  // namespace zibbo
