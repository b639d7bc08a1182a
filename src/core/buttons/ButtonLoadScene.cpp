/*
 * Loads the scene in sceneAsset on release; sceneName plays no part.
 */
#include "core/buttons/ButtonLoadScene.h"

#include "core/SceneManager.h"

namespace zibbo {

COMPONENT(ButtonLoadScene)

void ButtonLoadScene::OnPointerUp(const PointerEvent& /*pointer*/) {
    SceneManager::Load(sceneAsset);
}

}  // namespace zibbo
