/*
 * Refreshes the score text each time the component is enabled, with the node's name as the level
 * key.
 */
#include "core/buttons/ButtonSelectPlayGame.h"

#include "core/GameManager.h"

namespace zibbo {

COMPONENT(ButtonSelectPlayGame)

void ButtonSelectPlayGame::OnEnable() {
    if (maxPoints) {
        maxPoints->SetText(std::to_string(GameManager::GetMaxPoinInLevel(node->Name())));
    }
}

}  // namespace zibbo
