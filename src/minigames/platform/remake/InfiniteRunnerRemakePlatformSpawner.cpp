/*
 * Keeps the track going through the platforms' own events: one that comes into view adds another
 * at the far end, and one that leaves is destroyed. `Watch` subscribes to both events and appends
 * to `_generatedPlatform`, whose last entry is where the next platform is joined on.
 */
#include "minigames/platform/remake/InfiniteRunnerRemakePlatformSpawner.h"

#include "minigames/platform/shared/WeightedChoice.h"

namespace zibbo {

COMPONENT(InfiniteRunnerRemakePlatformSpawner)

void InfiniteRunnerRemakePlatformSpawner::OnCreate() {
    _cameraBounds = std::make_shared<CameraBounds>(cam);
    // The scene must hold at least one platform, since `GeneratePlatform` builds on the last one.
    for (const Platform& platform : platformsParent->GetAllInChildren<PushJump::PlatformController>()) {
        Watch(platform);
    }
}

void InfiniteRunnerRemakePlatformSpawner::OnStart() {
    for (int count = 0; count < initialPlatforms; ++count) {
        GeneratePlatform();
    }
}

void InfiniteRunnerRemakePlatformSpawner::Watch(const Platform& platform) {
    platform->SetCameraBounds(_cameraBounds);
    platform->OnPlatformEnter.Add(this, &InfiniteRunnerRemakePlatformSpawner::PlatformHasEnter);
    platform->OnPlatformExit.Add(this, &InfiniteRunnerRemakePlatformSpawner::PlatformHasExit);
    _generatedPlatform.push_back(platform);
}

void InfiniteRunnerRemakePlatformSpawner::GeneratePlatform() {
    const Platform last = _generatedPlatform.back();
    const float gap = Random::Range(normalPlatformMinSpawnDistX, normalPlatformMaxSpawnDistX);
    const float height = Random::Range(normalPlatformMinSpawnDistY, normalPlatformMaxSpawnDistY);
    // A last platform at x 10 with a width of 6 and a gap of 2 give 15. The height is absolute,
    // not a step from the last one.
    const Vec3 leftEnd(last->node->Position().x + last->Bounds().width / 2 + gap, height, 0);

    const Platform platform = Instantiate(platforms.at(GetRandomIndexPlatform()), leftEnd, platformsParent);
    // The width is known only once the platform is chosen, so it is placed by its centre first and
    // then moved: 4 wide at 15, it ends up at 17.
    platform->node->Move(Vec2(platform->Bounds().width / 2, 0));
    platform->InicializeBounds();
    ++spawnedPlatforms;
    Watch(platform);
}

int InfiniteRunnerRemakePlatformSpawner::GetRandomIndexPlatform() const {
    // There is one weight, so there is one kind to draw. Another kind needs its weight here, in
    // the order of `platforms`.
    return WeightedChoice::Draw(std::array{spawnProbabilityNormalPlatform});
}

void InfiniteRunnerRemakePlatformSpawner::RemovePlatforms(const Platform& platform) {
    std::erase(_generatedPlatform, platform);
    Destroy(platform->node);
}

}  // namespace zibbo
