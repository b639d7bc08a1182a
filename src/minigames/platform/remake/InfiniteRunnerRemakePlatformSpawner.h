#pragma once

#include "minigames/platform/shared/PlatformController.h"

namespace zibbo {

/// Adds a platform to the far end of the track whenever one comes into view, and destroys those that leave it.
class InfiniteRunnerRemakePlatformSpawner : public Component {
public:
    using Platform = Ref<PushJump::PlatformController>;

    void GeneratePlatform();
    int GetRandomIndexPlatform() const;
    void RemovePlatforms(const Platform& platform);
    void PlatformHasEnter(const Platform& /*pc*/) { GeneratePlatform(); }
    void PlatformHasExit(const Platform& pc) { RemovePlatforms(pc); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { _cameraBounds->UpdateCameraBounds(); }

    void Watch(const Platform& platform);

    std::vector<Platform> platforms;
    Ref<Node> platformsParent;
    Ref<Camera> cam;
    /// The gap between two platforms.
    float normalPlatformMinSpawnDistX = 0;
    float normalPlatformMaxSpawnDistX = 0;
    /// Heights in the world.
    float normalPlatformMinSpawnDistY = 0;
    float normalPlatformMaxSpawnDistY = 0;
    float spawnProbabilityNormalPlatform = 0;
    /// One of these must start out of view, or no more are ever asked for.
    int initialPlatforms = 0;
    int spawnedPlatforms = 0;
    FIELDS(platforms, platformsParent, cam, normalPlatformMinSpawnDistX, normalPlatformMaxSpawnDistX,
           normalPlatformMinSpawnDistY, normalPlatformMaxSpawnDistY, spawnProbabilityNormalPlatform, initialPlatforms,
           spawnedPlatforms)

    std::vector<Platform> _generatedPlatform;
    Shared<CameraBounds> _cameraBounds;
};

}  // namespace zibbo
