/*
 * Joins the ball and the monster to the common course of a minigame. The ball reports through
 * ExpiredTime that its run is over, which leads to EndGame, and the private overrides supply the
 * monster, its goals and the steps of play.
 */
#pragma once

#include "minigames/arcade/penalty/PenaltyKickBallMovementDrag.h"
#include "minigames/frame/older/OlderLevelController.h"

namespace zibbo {

/// Runs the penalty kick, which ends when the ball's timer does.
class PenaltyKick_LevelController : public OlderLevelController {
public:
    void ExpiredTime() { EndGame(); }

private:
    Ref<MonsterModelHolder> Player() const override { return playerController; }
    int Score() const override { return playerController->points->currentScore; }

    void StartPlay() override;
    void FinishRun() override;
    void ReposictionPalyer() override;
    void SetPause(bool pause) override;

    Ref<PenaltyKick_PlayerController> playerController;
    Ref<PenaltyKickBallMovementDrag> ball;
    FIELDS_WITH(OlderLevelController, playerController, ball)
};

}  // namespace zibbo
