/*
 * Moves the node tagged "EndMonster", if there is one, under its own.
 */
#include "minigames/frame/end/EndMonsterSpot.h"

namespace zibbo {

COMPONENT(EndMonsterSpot)

void EndMonsterSpot::OnStart() {
    if (const Ref<Node> monster = Scenes::FindWithTag("EndMonster")) {
        monster->SetParent(node, false);
    }
}

}  // namespace zibbo
