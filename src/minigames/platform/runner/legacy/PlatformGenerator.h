#pragma once

#include <deque>

#include "minigames/frame/shared/GameDifficulty.h"

namespace zibbo {

enum class PlatformTypes { Floor, Empty, Powerup, Obstacle };

struct ModuleData {
    std::string name;
    Ref<Node> prefab;
    float ySeparation = 0;
    PlatformTypes type = PlatformTypes::Floor;
    FIELDS(name, prefab, ySeparation, type)
};

/// The modules of one level of difficulty. The first should be plain floor: it follows every gap.
struct Levels {
    int level = 0;
    std::vector<ModuleData> moduleData;
    FIELDS(level, moduleData)
};

/// Lays ground from modules of one width, and keeps power-ups and obstacles apart from the next of their kind.
class PlatformGenerator : public Component {
public:
    void CreateRandomModule();

private:
    void OnStart() override;
    void OnFrame() override;
    const ModuleData& Draw(const std::vector<ModuleData>& modules);
    void Place(const ModuleData& data, float lift);

    std::vector<Levels> levels;
    Ref<Node> moduleContainer;
    int modulesAtStart = 0;
    int createdModules = 0;
    int maxModules = 0;
    int consecutivePlatformsAfterPowerup = 0;
    int consecutivePlatformsAfterObstacle = 0;
    float moduleSize = 3.5F;
    Ref<Node> player;
    Ref<GameDifficulty> gD;
    FIELDS(levels, moduleContainer, modulesAtStart, createdModules, maxModules, consecutivePlatformsAfterPowerup,
           consecutivePlatformsAfterObstacle, moduleSize, player, gD)

    std::deque<Ref<Node>> currentModules;
    float nextCheckingPos = 0;
    /// Modules since the last of that kind, counting it; 0 when another may come.
    int powerupCounter = 0;
    int obstacleCounter = 0;
    bool lastWasEmpty = false;
};

}  // namespace zibbo
