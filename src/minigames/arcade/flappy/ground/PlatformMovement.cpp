/*
 * Moves the tile against `direction` each frame, then measures how far it lies behind the player's
 * node, found once at the start.
 */
#include "minigames/arcade/flappy/ground/PlatformMovement.h"

#include "minigames/arcade/flappy/Movement.h"

namespace zibbo::FlappyMonster {

COMPONENT_AS(PlatformMovement, "FlappyMonster.PlatformMovement")

namespace {
constexpr float FURTHEST_BEHIND = 77.2F;
constexpr Vec3 RESTART(121, -4.5F, 0);
}  // namespace

void PlatformMovement::OnStart() {
    player = Scenes::Find<Movement>()->node;
}

void PlatformMovement::OnFrame() {
    node->Move(Vec2(-direction * speed * Time::Delta(), 0));
    if (player->Position().x - node->Position().x > FURTHEST_BEHIND) {
        // With the player at x = 0, a tile that passes -77.2 jumps to 121. The target is a fixed
        // place in the world, not one relative to the player.
        node->SetPosition(RESTART);
    }
}

}  // namespace zibbo::FlappyMonster
