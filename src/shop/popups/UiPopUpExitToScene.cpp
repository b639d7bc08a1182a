/*
 * Confirming loads the scene named in the popup's `sceneName` field.
 */
#include "shop/popups/UiPopUpExitToScene.h"

#include "core/SceneManager.h"

namespace zibbo {

COMPONENT(UiPopUpExitToScene)

void UiPopUpExitToScene::Confirm() {
    SceneManager::Load(sceneName);
}

}  // namespace zibbo
