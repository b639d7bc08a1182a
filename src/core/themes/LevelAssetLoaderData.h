/*
 * Stores the templates of a theme: a background for each orientation and a list for each kind of
 * pooled piece. The accessors return references into the asset, and a theme loader copies a list
 * when it starts a load. A default-constructed object has empty lists and serves as the fallback
 * theme.
 */
#pragma once

#include "core/Game.h"

namespace zibbo {

/// One look of a level: the templates that dress it.
class LevelAssetLoaderData : public Asset {
public:
    const AssetRef<Node>& ParalaxLanscape() const { return paralaxLanscape; }
    const AssetRef<Node>& ParalaxPortrait() const { return paralaxPortrait; }
    const std::vector<AssetRef<Node>>& TilePlatforms() const { return tilePlatforms; }
    const std::vector<AssetRef<Node>>& Platforms() const { return platforms; }
    const std::vector<AssetRef<Node>>& Obstacles() const { return obstacles; }
    const std::vector<AssetRef<Node>>& DecorativeElements() const { return decorativeElements; }

private:
    AssetRef<Node> paralaxLanscape;
    AssetRef<Node> paralaxPortrait;
    std::vector<AssetRef<Node>> tilePlatforms;
    // Pooled with the sprites they have, whereas `tilePlatforms` are switched to the theme's
    // sprites.
    std::vector<AssetRef<Node>> platforms;
    std::vector<AssetRef<Node>> obstacles;
    std::vector<AssetRef<Node>> decorativeElements;
    FIELDS(paralaxLanscape, paralaxPortrait, tilePlatforms, platforms, obstacles, decorativeElements)
};

}  // namespace zibbo
