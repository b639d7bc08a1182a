#pragma once

#include "core/themes/LevelAssetLoader.h"
#include "minigames/arcade/hill/car/DriveCar.h"
#include "minigames/frame/older/OlderLevelController.h"
#include "minigames/frame/shared/Follower.h"

namespace zibbo {

/// The hill climb: a run lasts until the tank is empty or the driver bumps its head.
class HillClimbLevelController : public OlderLevelController {
public:
    /// The theme of this run, which the hills take up.
    static inline int levelLoaded = 0;

private:
    Ref<MonsterModelHolder> Player() const override { return player; }
    int Score() const override { return pointer->totalPoints; }

    void OnAwake() override;
    void OnDispose() override;
    void CollisionObstacle(const Ref<Node>& obstacle) override;
    void SetPause(bool pause) override;
    void FinishRun() override;
    void ReposictionPalyer() override;
    void OnReload() override;
    void ShowControls(bool shown);

    Ref<DriveCar> player;
    Ref<SpookyPointer> pointer;
    Ref<Follower> follower;
    std::vector<Ref<Node>> objectToDeactivateOnDeath;
    Shared<LevelAssetLoader> startAssetLoader;
    FIELDS_WITH(OlderLevelController, player, pointer, follower, objectToDeactivateOnDeath, startAssetLoader)
};

}  // namespace zibbo
