/*
 * Finds the spine below the holder's first child and hangs its node beside it, under the hip.
 */
#include "minigames/arcade/flappy/RocketFollowsPlayer.h"

namespace zibbo {

COMPONENT(RocketFollowsPlayer)

void RocketFollowsPlayer::OnStart() {
    const Ref<Node> spine = monsterTemplate->Child(0)->Find("root/hip/spine");
    node->SetParent(spine->Parent());
}

}  // namespace zibbo
