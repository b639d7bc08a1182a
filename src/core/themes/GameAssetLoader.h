#pragma once

#include "core/themes/AThemeLoader.h"

namespace zibbo {

/// The theme loader of the minigames and of the seasonal backgrounds.
class GameAssetLoader : public AThemeLoader {
public:
    /// The platforms keep their place in the world when they go under `parent`.
    void LoadPoolPlatforms(GameAssetHooks hooks, int number, const Ref<Node>& parent = {});

protected:
    void ReplaceTiles(const Node& platform) const override;
};

}  // namespace zibbo
