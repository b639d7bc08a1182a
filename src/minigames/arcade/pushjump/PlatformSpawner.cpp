/*
 * Keeps a row of platforms growing to the right as the view moves. A platform that enters the view
 * triggers GeneratePlatform, which places the next one relative to the newest in
 * `_generatedPlatform`; one that leaves is removed from the list and destroyed. Each new platform
 * also advances the difficulty row, raises the trap chance and may bring a trap. The platforms
 * share one bounds object, which is refreshed once a frame.
 */
#include "minigames/arcade/pushjump/PlatformSpawner.h"

#include "minigames/platform/shared/WeightedChoice.h"

namespace zibbo {

COMPONENT(PlatformSpawner)
ASSET(PushJump_DifficultyArray)

namespace {
constexpr int INITIAL_PLATFORMS = 3;
constexpr int HIGHEST_TRAP_ROLL = 100;
}  // namespace

void PlatformSpawner::OnCreate() {
    _cameraBounds = std::make_shared<CameraBounds>(cam);
    // GeneratePlatform reads the last entry of the list, so the scene must hold at least one
    // platform before OnStart runs.
    for (const Platform& platform : platformsParent->GetAllInChildren<PushJump::PlatformController>()) {
        Watch(platform);
    }
    trapSpawnChance = Row(0).firstSpawnChance;
}

void PlatformSpawner::OnStart() {
    for (int count = 0; count < INITIAL_PLATFORMS; ++count) {
        GeneratePlatform();
    }
}

void PlatformSpawner::Watch(const Platform& platform) {
    platform->SetCameraBounds(_cameraBounds);
    platform->OnPlatformEnter.Add(this, &PlatformSpawner::PlatformHasEnter);
    platform->OnPlatformExit.Add(this, &PlatformSpawner::PlatformHasExit);
    _generatedPlatform.push_back(platform);
}

void PlatformSpawner::RemovePlatforms(const Platform& platform) {
    // When the screen turns, even the platform that carries the player can drop out of sight.
    if (playerMove->node->IsUnder(*platform->node)) {
        // Destroying the platform's node would take the player with it as a child.
        playerMove->node->SetParent({});
    }
    Destroy(platform->node);
    // The argument is copied because erasing shifts the elements, and a reference into this same
    // list would change during the comparison.
    std::erase(_generatedPlatform, Platform(platform));
}

void PlatformSpawner::GeneratePlatform() {
    const PushJump_Difficulty& row = Row(level);
    const Platform last = _generatedPlatform.back();
    const int kind = GetRandomIndexPlatform();
    const float gap = Random::Range(row.normalPlatformMinSpawnDistX, row.normalPlatformMaxSpawnDistX);
    // True for the last kind but one: with six templates, index 4.
    const float y = std::cmp_equal(kind + 2, platforms.size())
                        ? Random::Range(row.minSpawnDistY, row.maxSpawnDistY)
                        : Random::Range(row.normalPlatformMinSpawnDistY, row.normalPlatformMaxSpawnDistY);
    // With the last platform at x 10, 4 wide, and a gap of 3, the new one stands at 17. If both
    // are equally wide, the gap is exactly the clear space between their edges.
    const Platform platform = Instantiate(
        platforms.at(kind), Vec3(last->node->Position().x + gap + last->Bounds().width, y, 0), platformsParent);

    // The count runs over the whole game and is tested for equality, so `nextLevelScore` must rise
    // from row to row. With 10 in the first row, the tenth platform still takes its shape and
    // place from that row. The last row stays in force.
    if (++spawnedPlatforms == row.nextLevelScore && std::cmp_less(level + 1, difficulty->pushJumpArray.size())) {
        ++level;
    }
    RaiseTrapChance();
    MaybePlaceTrap();
    Watch(platform);
}

void PlatformSpawner::RaiseTrapChance() {
    const auto& rows = difficulty->pushJumpArray;
    // Each platform made while the player's count equals some row's `nextLevelScore` restarts the
    // chance. Otherwise it accumulates: a first chance of 10 with 5 added gives 15, 20, 25.
    if (std::ranges::find(rows, playerMove->points->realScore, &PushJump_Difficulty::nextLevelScore) != rows.end()) {
        trapLevel = level;
        trapSpawnChance = Row(level).firstSpawnChance;
    }
    trapSpawnChance += Row(level).addSpawnChance;
}

void PlatformSpawner::MaybePlaceTrap() {
    const std::size_t count = _generatedPlatform.size();
    // A chance of 25 beats rolls of 0 to 24. Placing a trap does not lower the chance.
    if (count < 2 || trapSpawnChance <= static_cast<float>(Random::Range(0, HIGHEST_TRAP_ROLL + 1))) {
        return;
    }
    // The new platform is not yet in the list, so the trap goes midway between the two before it.
    const float x =
        (_generatedPlatform[count - 2]->Bounds().Center().x + _generatedPlatform[count - 1]->Bounds().Center().x) / 2;
    const float y = Random::Range(Row(trapLevel).minDistanceYTrap, Row(trapLevel).maxDistanceYTrap);
    Instantiate(GetRandomTramp(), Vec3(x, y, 0), platformsParent);
}

int PlatformSpawner::GetRandomIndexPlatform() const {
    const PushJump_Difficulty& row = Row(level);
    // The weights must stand in the same order as `platforms`, since the drawn index picks the
    // template.
    return WeightedChoice::Draw(std::array{row.spawnProbabilityNormalPlatform, row.spawnProbabilityThickPlatform,
                                           row.spawnProbabilityThinPlatform, row.spawnProbabilityExtraThinPlatform,
                                           row.spawnProbabilityMobilePlatform, row.spawnProbabilityRockPlatform});
}

Ref<Node> PlatformSpawner::GetRandomTramp() const {
    const PushJump_Difficulty& row = Row(trapLevel);
    // The same holds here for the order of `trapPrefabs`.
    return trapPrefabs.at(WeightedChoice::Draw(
        std::array{row.spawnProbabilityStaticTrap, row.spawnProbabilityMobileTrap, row.spawnProbabilityCircleTrap}));
}

}  // namespace zibbo
