/*
 * Shows the language canvas during the first game, with OK leading to the title, and otherwise
 * loads the title at once.
 */
#include "menus/SceneLanguageSelectLevelController.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"

namespace zibbo {
namespace {

void ToTitle() {
    SceneManager::Load("SceneTitle");
}

}  // namespace

COMPONENT(SceneLanguageSelectLevelController)

void SceneLanguageSelectLevelController::OnAwake() {
    controller = this;
    btnOk->onClick.Add(&ToTitle);
    // Hidden before the title is loaded, so a returning player is not asked.
    canvas->SetActive(GameManager::IsFirstGame());
    if (!GameManager::IsFirstGame()) {
        ToTitle();
    }
}

}  // namespace zibbo
