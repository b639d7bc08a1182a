/*
 * Finds the player once on creation, then compares the two x positions each frame and turns its
 * node about the vertical axis.
 */
#include "minigames/platform/jump/EnemyRotationController.h"

#include "minigames/platform/jump/DoodleJump_Displacement.h"

namespace zibbo {

COMPONENT(EnemyRotationController)

void EnemyRotationController::OnCreate() {
    if (const auto found = Scenes::Find<DoodleJump_Displacement>()) {
        player = found->node;
    }
}

void EnemyRotationController::OnFrame() {
    const float toPlayer = player ? player->Position().x - node->Position().x : 0;
    // At equal x, or with no player found, the last facing stays.
    if (toPlayer != 0) {
        node->SetEulerAngles({0, toPlayer < 0 ? 0 : 180, 0});
    }
}

}  // namespace zibbo
