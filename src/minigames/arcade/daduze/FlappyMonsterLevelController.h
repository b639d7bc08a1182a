#pragma once

#include "minigames/frame/LevelController.h"

namespace zibbo {

/// The rocket flight: a finger lifts the monster through the gaps between pipes.
class FlappyMonsterLevelController : public LevelController {
public:
    Ref<Node> GetPlayer() override { return player; }

protected:
    void OnAwake() override;
    void AfterStart() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeState(MinigameFlowState state);
    void DelayEndGame();

    Ref<Node> player;
    FIELDS_WITH(LevelController, player)
};

}  // namespace zibbo
