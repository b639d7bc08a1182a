/*
 * Showing the panel starts an analytics visit, and hiding it sends that visit. The reported screen
 * is worked out from the scene name as it stands at closing, so any scene but the two named gives
 * NONE.
 */
#include "shop/screen/UiShop.h"

#include "core/SceneManager.h"
#include "services/analytics/AnalitycsManager.h"

namespace zibbo {

COMPONENT(UiShop)
ACTION(UiShop, Enable)

void UiShop::Enable() {
    node->SetActive(true);
    AnalitycsManager::StartStoreVisit();
}

void UiShop::Disable() {
    AnalitycsManager::SendStoreVisit({static_cast<StorePreviousScreen>(TransitionSateBack(SceneManager::sceneName()))});
    node->SetActive(false);
}

int UiShop::TransitionSateBack(std::string_view sceneName) {
    using enum StorePreviousScreen;
    if (sceneName == "SceneMonsterCreator") {
        return static_cast<int>(CREATOR);
    }
    return static_cast<int>(sceneName == "SceneMonstersLobby" ? LOBBY : NONE);
}

}  // namespace zibbo
