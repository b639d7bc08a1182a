/*
 * Fits the dance into the older frame. The overrides hand over the monster, start and finish the
 * run and react to a pause, while the private references tie together the monster, the button
 * game, the lives and the nodes that are shown or hidden.
 */
#pragma once

#include "minigames/arcade/dance/ColorPattern_ButtonController.h"
#include "minigames/frame/older/LifeController.h"
#include "minigames/frame/older/OlderLevelController.h"

namespace zibbo {

/// The dance in the older frame. It keeps no score.
class ColorPatternLevelController : public OlderLevelController {
public:
    std::string GetPlayerHeadName() override { return "Dancer"; }

protected:
    Ref<MonsterModelHolder> Player() const override { return playerController; }
    int Score() const override { return 0; }
    void OnAwake() override;
    void StartPlay() override;
    // An obstacle ends the run at once, however many lives are left.
    void CollisionObstacle(const Ref<Node>& /*obstacle*/) override { EndGame(); }
    void FinishRun() override;
    void ReposictionPalyer() override;
    void SetPause(bool pause) override;

private:
    void OnAddLife(int amount);
    void ShowHud(bool shown);

    Ref<ColorPattern_PlayerController> playerController;
    Ref<ColorPattern_ButtonController> buttonController;
    Ref<LifeController> lifeController;
    // Hidden by ReposictionPalyer, before the monster's fall is played.
    Ref<Node> buttons;
    Ref<Node> lifes;
    Ref<Node> timer;
    FIELDS_WITH(OlderLevelController, playerController, buttonController, lifeController, buttons, lifes, timer)
};

}  // namespace zibbo
