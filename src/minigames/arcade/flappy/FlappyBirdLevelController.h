/*
 * Joins the parts of the tapping flight to the older level frame: the overrides supply the player
 * and the score and answer the frame's events, while the references reach the camera follower, the
 * obstacles and the floor.
 */
#pragma once

#include "minigames/arcade/flappy/Movement.h"
#include "minigames/arcade/flappy/ObstaclesGenerator.h"
#include "minigames/arcade/flappy/ground/PlatformsSpawner.h"
#include "minigames/frame/older/OlderLevelController.h"

namespace zibbo {

/// The tapping flight, in the older frame. It keeps no score, and saves once the player has fallen.
class FlappyBirdLevelController : public OlderLevelController {
protected:
    Ref<MonsterModelHolder> Player() const override { return movement; }
    int Score() const override { return 0; }
    void OnAwake() override;
    void CollisionObstacle(const Ref<Node>& obstacle) override;
    void FinishRun() override;
    void ChangePlayerLevel(int preveLevel, float prevProgres, const MonsterInfo& newMonsterInfo) override;
    void ReposictionPalyer() override;
    void OnReload() override;

private:
    // Runs on EndingSignals::onDelayGameOver, for which OnAwake registers it.
    void DelayEndGame();
    // Halts obstacles, parallax and floor, but not the player.
    void StopCourse();

    Ref<Follower> follower;
    Ref<Movement> movement;
    Ref<ObstaclesGenerator> platformBuilder;
    Ref<FlappyMonster::PlatformsSpawner> floorSpawner;
    FIELDS_WITH(OlderLevelController, follower, movement, platformBuilder, floorSpawner)

    Ref<Node> objToDissapear;
    // Where ReposictionPalyer puts the player, 3.9 below its place at OnAwake.
    Vec3 playerIntialPosition{0};
};

}  // namespace zibbo
