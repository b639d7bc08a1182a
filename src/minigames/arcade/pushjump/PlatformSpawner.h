#pragma once

#include "minigames/arcade/pushjump/PlayerMove.h"
#include "minigames/arcade/pushjump/PushJump_Difficulty.h"
#include "minigames/platform/shared/PlatformController.h"

namespace zibbo {

/// Adds a platform, and perhaps a trap, for each one that comes into view, and destroys those that leave it. One must
/// therefore start out of view.
class PlatformSpawner : public Component {
public:
    using Platform = Ref<PushJump::PlatformController>;

    void GeneratePlatform();
    void PlatformHasEnter(const Platform& /*platform*/) { GeneratePlatform(); }
    void PlatformHasExit(const Platform& platform) { RemovePlatforms(platform); }
    void RemovePlatforms(const Platform& platform);
    int GetRandomIndexPlatform() const;
    Ref<Node> GetRandomTramp() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { _cameraBounds->UpdateCameraBounds(); }

    const PushJump_Difficulty& Row(int index) const { return difficulty->pushJumpArray.at(index); }
    void Watch(const Platform& platform);
    void RaiseTrapChance();
    void MaybePlaceTrap();

    Shared<PushJump_DifficultyArray> difficulty;
    Ref<PlayerMove> playerMove;
    std::vector<Platform> platforms;     ///< Normal, thick, thin, extra thin, mobile, rock.
    std::vector<Ref<Node>> trapPrefabs;  ///< Static, mobile, circle.
    Ref<Node> platformsParent;
    Ref<Camera> cam;
    FIELDS(difficulty, playerMove, platforms, trapPrefabs, platformsParent, cam)

    std::vector<Platform> _generatedPlatform;  ///< Oldest first.
    Shared<CameraBounds> _cameraBounds;
    int spawnedPlatforms = 0;
    int level = 0;
    /// The row that traps are drawn from. It catches up with `level` when the player does.
    int trapLevel = 0;
    float trapSpawnChance = 0;
};

}  // namespace zibbo
