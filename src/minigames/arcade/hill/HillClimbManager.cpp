/*
 * The groups start transparent and the objects inactive, until a touch sets the static flag.
 * OnTouch runs before OnStartGame, so the hint goes and the rest appears in the same frame as the
 * touch.
 */
#include "minigames/arcade/hill/HillClimbManager.h"

#include "engine/input/Input.h"

namespace zibbo {

COMPONENT(HillClimbManager)

namespace {
const FrameHook forgetStart(FramePhase::Shutdown, [] { HillClimbManager::gameStarted = false; });
}  // namespace

void HillClimbManager::OnFrame() {
    OnTouch();
    OnStartGame();
}

void HillClimbManager::OnTouch() {
    // Time stands still behind the lesson and the pause panel, whose buttons are not the game.
    if (Input::TouchCount() > 0 && Time::Delta() > 0) {
        gameStarted = true;
    }
}

void HillClimbManager::OnStartGame() {
    touchToStart->SetActive(!gameStarted);
    // The exchange is reached only once the flag is set, so each instance reveals its things once.
    // On a later run the flag is already set and the first frame does it.
    if (gameStarted && !std::exchange(hasStarted, true)) {
        ShowGroups(true);
        ShowObjects(true);
    }
}

void HillClimbManager::ShowGroups(bool shown) {
    for (const Ref<CanvasGroup>& group : deactivateWithAlphaColor) {
        group->alpha = shown ? 1 : 0;
    }
}

void HillClimbManager::ShowObjects(bool shown) {
    for (const Ref<Node>& object : objToActivate) {
        object->SetActive(shown);
    }
}

}  // namespace zibbo
