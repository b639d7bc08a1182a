#pragma once

#include "minigames/arcade/dishes/HungryGuest.h"
#include "minigames/arcade/dishes/TileDishes_PlayerController.h"
#include "minigames/frame/older/OlderLevelController.h"

namespace zibbo {

/// Runs the dishes game, which ends when the spawner's timer does. It holds the effects that all dishes share.
class TileDishes_LevelController : public OlderLevelController {
public:
    void ExpiredTime() { EndGame(); }

    bool canMove = true;
    Ref<Node> dishParticle;
    Ref<Node> dishBrokenParticle;
    /// On a canvas.
    Ref<Node> extraTimeParticle;
    Ref<HungryGuest> guest;

private:
    Ref<MonsterModelHolder> Player() const override { return playerController; }
    int Score() const override { return playerController->points->currentScore; }

    void StartPlay() override { SetPause(false); }
    void CollisionObstacle(const Ref<Node>& /*obstacle*/) override { EndGame(); }
    void FinishRun() override;
    void ReposictionPalyer() override;
    void SetPause(bool pause) override;

    Ref<TileDishes_PlayerController> playerController;
    Ref<TileDishes_Spawner> spawner;
    Ref<TileDishes_HandHolder> handHolder;
    Ref<Node> timerAndButton;
    Ref<Node> ground;
    FIELDS_WITH(OlderLevelController, playerController, spawner, handHolder, timerAndButton, ground, dishParticle,
                dishBrokenParticle, extraTimeParticle, guest)
};

}  // namespace zibbo
