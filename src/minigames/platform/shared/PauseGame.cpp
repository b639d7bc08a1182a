/*
 * Flips the shared pause flag on each click and sets the time scale to match it.
 */
#include "minigames/platform/shared/PauseGame.h"

#include "engine/ui/Button.h"

namespace zibbo {

COMPONENT(PauseGame)

void PauseGame::OnStart() {
    node->Get<Button>()->onClick.Add(this, &PauseGame::TaskOnClick);
}

void PauseGame::Pause() {
    gD->gamePaused = !gD->gamePaused;
    Time::SetScale(gD->gamePaused ? 0 : 1);
}

}  // namespace zibbo
