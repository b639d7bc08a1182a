#pragma once

#include "core/Game.h"

namespace zibbo {

/// The power-ups of one minigame.
class GameAssetLoaderData : public Asset {
public:
    /// The minigame's scene.
    const std::string& Name() const { return name; }
    const std::vector<AssetRef<Node>>& PowerUps() const { return powerUps; }

private:
    std::string name;
    std::vector<AssetRef<Node>> powerUps;
    FIELDS(name, powerUps)
};

}  // namespace zibbo
