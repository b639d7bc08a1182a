#pragma once

#include "minigames/arcade/pushjump/CameraController.h"
#include "minigames/arcade/pushjump/PlayerMove.h"
#include "minigames/frame/older/OlderLevelController.h"

namespace zibbo {

/// Runs the push jump, which ends at the first fall or trap.
class PushJumpLevelController : public OlderLevelController {
    Ref<MonsterModelHolder> Player() const override { return playerMove; }
    int Score() const override { return playerMove->points->currentScore; }

    void OnStart() override { playerMove->pointsGO->SetActive(false); }
    void CollisionObstacle(const Ref<Node>& obstacle) override;
    void FinishRun() override;
    void ReposictionPalyer() override;
    void SetPause(bool pause) override;

    Ref<PlayerMove> playerMove;
    Ref<Node> platforms;
    Ref<CameraController> cam;
    Ref<Node> newPlatform;  ///< What the monster stands on at the end.
    Ref<Node> hitParticles;
    Ref<Node> splashParticles;
    FIELDS_WITH(OlderLevelController, playerMove, platforms, cam, newPlatform, hitParticles, splashParticles)

    bool wasHit = false;
};

}  // namespace zibbo
