/*
 * Lays modules end to end as the player advances, and drops the oldest from the front of a queue.
 * OnStart lays plain ones, then OnFrame asks for one more per module width travelled. Draw picks
 * among the kinds that its counters do not bar, and Place turns the running count into a position.
 */
#include "minigames/platform/runner/legacy/PlatformGenerator.h"

namespace zibbo {

COMPONENT(PlatformGenerator)

namespace {

// A limit of 3 gives 1 for the drawn module, 2 for the next and 0 for the one after, so two
// modules separate a pair. A limit of 0 or 1 bars nothing.
int NextCount(int counter, bool isOfItsKind, int limit) {
    const int next = counter + (counter > 0 || isOfItsKind ? 1 : 0);
    return next < limit ? next : 0;
}

}  // namespace

void PlatformGenerator::OnStart() {
    for (int count = 0; count < modulesAtStart; ++count) {
        Place(levels.at(0).moduleData.at(0), 0);
    }
    nextCheckingPos = player->Position().x + moduleSize;
}

void PlatformGenerator::OnFrame() {
    if (player->Position().x >= nextCheckingPos) {
        CreateRandomModule();
        nextCheckingPos += moduleSize;
    }
}

void PlatformGenerator::CreateRandomModule() {
    // With three levels, a currentLevel of 5 uses index 2, and a negative one index 0.
    const int level = std::max(0, std::min(gD->currentLevel, static_cast<int>(levels.size()) - 1));
    const std::vector<ModuleData>& modules = levels.at(level).moduleData;
    // The module after a gap bypasses Draw, so the counters do not count it.
    const ModuleData& data = std::exchange(lastWasEmpty, false) ? modules.at(0) : Draw(modules);
    Place(data, data.ySeparation);
    // The total never falls, so once it reaches maxModules each new module removes one.
    if (createdModules >= maxModules) {
        Destroy(currentModules.front());
        currentModules.pop_front();
    }
}

const ModuleData& PlatformGenerator::Draw(const std::vector<ModuleData>& modules) {
    std::vector<const ModuleData*> allowed;
    for (const ModuleData& data : modules) {
        const bool isBarred = (data.type == PlatformTypes::Powerup && powerupCounter > 0) ||
                              (data.type == PlatformTypes::Obstacle && obstacleCounter > 0);
        if (!isBarred) {
            allowed.push_back(&data);
        }
    }
    const ModuleData& drawn = allowed.empty() ? modules.at(0) : *Random::Pick(allowed);
    lastWasEmpty = drawn.type == PlatformTypes::Empty;
    powerupCounter = NextCount(powerupCounter, drawn.type == PlatformTypes::Powerup, consecutivePlatformsAfterPowerup);
    obstacleCounter =
        NextCount(obstacleCounter, drawn.type == PlatformTypes::Obstacle, consecutivePlatformsAfterObstacle);
    return drawn;
}

void PlatformGenerator::Place(const ModuleData& data, float lift) {
    // At a width of 3.5, index 2 stands at x = 7.
    const Vec3 position(moduleSize * static_cast<float>(createdModules++), node->Position().y + lift, 0);
    currentModules.push_back(Instantiate(data.prefab, position, moduleContainer));
}

}  // namespace zibbo
