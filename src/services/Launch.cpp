/*
 * Starts the game in the first scene, or in a waiting scene that the requested one replaces once
 * the start-up has ended, even if it ended badly.
 */
#include "services/Launch.h"

#include "core/FirstScene.h"
#include "core/SceneManager.h"
#include "services/VantorServiceInicilicer.h"

namespace zibbo {
namespace {

constexpr const char* WAITING_SCENE = "SceneWaiting";

Task<> OpenAfterStartUp(std::string scene) {
    co_await VantorServiceInicilicer::WaitForInicialization();
    SceneManager::Load(scene);
}

}  // namespace

Launch::Launch(const std::string& scene) : game(scene == FIRST_SCENE ? FIRST_SCENE : WAITING_SCENE) {
    if (scene != FIRST_SCENE) {
        OpenAfterStartUp(scene);
    }
}

}  // namespace zibbo
