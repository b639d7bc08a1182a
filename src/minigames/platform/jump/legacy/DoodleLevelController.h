#pragma once

#include "minigames/frame/older/OlderLevelController.h"
#include "minigames/frame/shared/Follower.h"
#include "minigames/frame/shared/Parallax.h"
#include "minigames/platform/jump/DoodleJump_Displacement.h"
#include "minigames/platform/jump/PlatformBuilder.h"

namespace zibbo {

/// The infinite jump inside the older frame: no second chance, and the run is saved when the camera has come to rest.
class DoodleLevelController : public OlderLevelController {
public:
    std::string GetPlayerHeadName() override { return "no head"; }

private:
    Ref<MonsterModelHolder> Player() const override { return playerDisplacement; }
    int Score() const override { return pointer->currentScore; }

    void OnAwake() override;
    void StartPlay() override;
    void FinishRun() override;
    void ReposictionPalyer() override;

    Ref<DoodleJump_Displacement> playerDisplacement;
    Ref<Pointer> pointer;
    Ref<Follower> follower;
    Ref<PlatformBuilder> platformBuilder;
    /// Each is optional, and is moved to its edge of the screen.
    Ref<Parallax> parallaxWallLeft;
    Ref<Parallax> parallaxWallRight;
    Ref<Parallax> parallaxWallLeftForest;
    Ref<Parallax> parallaxWallRightForest;
    FIELDS_WITH(OlderLevelController, playerDisplacement, pointer, follower, platformBuilder, parallaxWallLeft,
                parallaxWallRight, parallaxWallLeftForest, parallaxWallRightForest)

    void PlaceWalls();

    Vec3 playerIntialPosition{0};
};

}  // namespace zibbo
