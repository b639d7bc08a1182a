#pragma once

#include "core/themes/AThemeLoader.h"

namespace zibbo {

using LevelAssetHooks = GameAssetHooks;

/// The older theme loader. It parents nothing, and looks for tiles only on a child named "Platform".
class LevelAssetLoader : public AThemeLoader {
public:
    void LoadPoolPlatforms(LevelAssetHooks hooks, int number);

protected:
    void ReplaceTiles(const Node& platform) const override;
};

}  // namespace zibbo
