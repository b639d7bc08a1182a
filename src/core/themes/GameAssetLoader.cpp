/*
 * Adds plain platforms to the theme loader, and gives tile platforms their look by switching every
 * tilemap found among their children.
 */
#include "core/themes/GameAssetLoader.h"

#include "core/D.h"
#include "core/themes/SwitchableTile.h"

namespace zibbo {

ASSET(GameAssetLoader)

void GameAssetLoader::LoadPoolPlatforms(GameAssetHooks hooks, int number, const Ref<Node>& parent) {
    LoadWithPool(Theme().Platforms(), std::move(hooks), number, false, parent);
}

void GameAssetLoader::ReplaceTiles(const Node& platform) const {
    const std::vector<Ref<Tilemap>> tilemaps = platform.GetAllInChildren<Tilemap>();
    if (tilemaps.empty()) {
        D::Print("e## " + platform.Name() + " no tine un hijo con el componete [ Tilemap ]");
    }
    for (const Ref<Tilemap>& tilemap : tilemaps) {
        // The theme's index doubles as the sprite's index, so a tile's sprites must follow the
        // order of the themes.
        SwitchableTile::SwitchAll(*tilemap, randomItem);
    }
}

}  // namespace zibbo
