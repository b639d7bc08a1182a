#pragma once

#include "core/Game.h"

namespace zibbo {

/// The settings of the spawner that came before `PlatformBuilder`. It does nothing.
class DoodleJump_PlatformSpawner : public Component {
    Ref<Node> platformParent;
    std::vector<Ref<Node>> normalPlatforms;
    std::vector<Ref<Node>> damagePlatforms;
    std::vector<Ref<Node>> powerUpsPlatforms;
    float yOffset = 0;
    float normalPlatformProbability = 0;
    float damagePlatformProbability = 0;
    float powerUpsPlatformProbability = 0;
    FIELDS(platformParent, normalPlatforms, damagePlatforms, powerUpsPlatforms, yOffset, normalPlatformProbability,
           damagePlatformProbability, powerUpsPlatformProbability)
};

}  // namespace zibbo
