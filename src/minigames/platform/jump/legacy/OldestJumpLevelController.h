#pragma once

#include "minigames/frame/LevelController.h"
#include "minigames/platform/jump/legacy/DoodleJump_PlatformSpawner.h"

namespace zibbo {

/// The infinite jump as it was before the frames: it lays ledges above the player, and saves nothing.
class OldestJumpLevelController : public LevelController {
public:
    Ref<Node> GetPlayer() override { return player; }
    void OnExit();

private:
    void OnAwake() override;
    void AfterStart() override {}
    void OnFrame() override;
    void LayLedge();

    Ref<Node> player;
    Ref<DoodleJump_PlatformSpawner> spawner;
    float xRange = 0;
    /// Ledges reach this far above the player.
    float lookAhead = 0;
    /// Of the last ledge.
    float height = 0;
    FIELDS_WITH(LevelController, player, spawner, xRange, lookAhead, height)
};

}  // namespace zibbo
