/*
 * Loads a scene in a routine and tells the rest of the game by signals: the change is announced,
 * the overlay goes up, progress is passed on once a frame, and a load that succeeds is announced
 * too. Load, ReLoadScene and LoadScene all end in Change, which closes its loading step last, even
 * after a failure.
 */
#include "core/SceneManager.h"

#include "core/signals/SignalsSceneManager.h"
#include "core/signals/UiSignalsLoadingScreen.h"

namespace zibbo {

COMPONENT(SceneManager)

namespace {
constexpr auto LOADER_ID = "SceneManager";
}

void SceneManager::Load(const std::string& sceneName) {
    Instance->LoadScene(sceneName);
}

void SceneManager::ReLoadScene() {
    Load(sceneName());
}

void SceneManager::LoadScene(const std::string& sceneName) {
    StartRoutine(Change(sceneName));
}

std::string SceneManager::sceneName() {
    return Scenes::ActiveName();
}

void SceneManager::ChangeProgress(float value) {
    UiSignalsLoadingScreen::OnChangeProgress(value);
}

// The name is taken by value because the routine outlives the call that starts it, and the
// caller's string with it.
Routine SceneManager::Change(std::string nextScene) {
    SignalsSceneManager::OnBeforChangeScene(nextScene);
    UiSignalsLoadingScreen::OnStarLoad(LOADER_ID);
    try {
        const SceneLoad load = Scenes::LoadAsync(nextScene);
        while (!load.IsDone()) {
            ChangeProgress(load.Progress());
            co_await NextFrame();
        }
        co_await load;
        ChangeProgress(1);
        SignalsSceneManager::OnAfterChangeScene(nextScene);
    } catch (const std::exception&) {
        // The overlay must come down all the same, or it would cover the game for good.
        Log::CurrentException("Loading " + nextScene);
    }
    UiSignalsLoadingScreen::OnOnEndLoad(LOADER_ID);
}

}  // namespace zibbo
