#pragma once

#include "minigames/frame/older/OlderLevelController.h"
#include "minigames/platform/remake/InfiniteRunnerRemakePlayerController.h"

namespace zibbo {

/// Runs the sky run, which ends at the first fall or unprotected bump.
class InfiniteRunnerRemakeLevelController : public OlderLevelController {
public:
    static void DestroyObjectsWithTag(std::string_view tag);
    static void DestroyAllChildren(const Ref<Node>& parent);

private:
    Ref<MonsterModelHolder> Player() const override { return playerController; }
    int Score() const override { return playerController->points->points(); }

    void OnStart() override { finalPlatform->SetActive(false); }
    void StartPlay() override { SetPause(false); }
    void CollisionObstacle(const Ref<Node>& obstacle) override;
    void FinishRun() override;
    void ReposictionPalyer() override;
    void SetPause(bool pause) override;

    Ref<InfiniteRunnerRemakePlayerController> playerController;
    Ref<Node> powerUpGO;
    Ref<Node> platformParent;
    /// What the monster stands on at the end, and where the camera is then.
    Ref<Node> finalPlatform;
    Vec3 newCamPos{0};
    Ref<Node> fallParticles;
    FIELDS_WITH(OlderLevelController, playerController, powerUpGO, platformParent, finalPlatform, newCamPos,
                fallParticles)

    bool wasHit = false;
};

}  // namespace zibbo
