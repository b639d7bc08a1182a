#pragma once

#include "core/Game.h"

namespace zibbo {

/// What the oldest jump builds its tower from. The probabilities are in percent.
class DoodleJump_PlatformSpawner : public Component {
public:
    Ref<Node> platformParent;
    std::vector<Ref<Node>> normalPlatforms;
    std::vector<Ref<Node>> damagePlatforms;
    std::vector<Ref<Node>> powerUpsPlatforms;
    float yOffset = 0;  ///< From one ledge to the next.
    float normalPlatformProbability = 0;
    float damagePlatformProbability = 0;
    float powerUpsPlatformProbability = 0;
    FIELDS(platformParent, normalPlatforms, damagePlatforms, powerUpsPlatforms, yOffset, normalPlatformProbability,
           damagePlatformProbability, powerUpsPlatformProbability)
};

}  // namespace zibbo
