/*
 * Moves between the title, the options and the credits, and leaves for the next scene on Start.
 * Buttons and the currency bar's signals drive the menus: Show records the open one in
 * currentMenu, from which the back signal works out where to return. Start first asks for an
 * advert, and the callback of that request picks the scene.
 */
#include "menus/SceneTitleLevelController.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/signals/UiSignalsCurrencyBar.h"
#include "monster/records/MonsterSaverrr.h"
#include "services/SignalsVantorService.h"
#include "services/VantorServiceInicilicer.h"
#include "services/adverts/SignalsAd.h"

namespace zibbo {

COMPONENT(SceneTitleLevelController)

namespace {

/// The setting alone would miss a first monster that never reached the lobby, and every monster once settings are lost.
bool HasAnyMonster() {
    // The saved monsters are loaded only when the setting says there are none.
    return GameManager::HasMonsters() || !MonsterSaverrr::LoadMonsterDataJSON().dataMonster.empty();
}

}  // namespace

void SceneTitleLevelController::OnAwake() {
    controller = this;
    uiOptionsScreenController->OnClikBtnCredits().Add(this, &SceneTitleLevelController::ToStateCredits);
    btnStarGame->onClick.Add(this, &SceneTitleLevelController::OnClickStart);
    UiSignalsCurrencyBar::_OnClickBack.Add(this, &SceneTitleLevelController::OnClickBack);
    UiSignalsCurrencyBar::_OnClickOptions.Add(this, &SceneTitleLevelController::ToStateOptions);
    SignalsVantorService::_OnFaillServicesInicialicer.Add(this, &SceneTitleLevelController::OnFaillServicesInicialicer);
    // The signal may have been raised while an earlier scene was up.
    if (VantorServiceInicilicer::HasFailed()) {
        OnFaillServicesInicialicer();
    }
}

void SceneTitleLevelController::AfterStart() {
    // The texts may be there before this scene starts; the logo is then shown now.
    if (GameManager::isLabguageLoaded) {
        AfterLoadText();
    }
}

void SceneTitleLevelController::OnDispose() {
    // These signals are static and outlast the scene: a listener left behind would be called on a
    // controller that is gone.
    UiSignalsCurrencyBar::_OnClickBack.RemoveAll(this);
    UiSignalsCurrencyBar::_OnClickOptions.RemoveAll(this);
    SignalsVantorService::_OnFaillServicesInicialicer.RemoveAll(this);
}

void SceneTitleLevelController::TransitionSate(StateMenu state) {
    if (state == StateMenu::OPTIONS || state == StateMenu::CREDITS) {
        Show(state);
    }
}

void SceneTitleLevelController::TransitionSateBack(StateMenu state) {
    // Back leads from the credits to the options and from there to the title, where it does
    // nothing.
    if (state == StateMenu::OPTIONS) {
        ToStateTitle();
    } else if (state == StateMenu::CREDITS) {
        ToStateOptions();
    }
}

void SceneTitleLevelController::Show(StateMenu menu) {
    currentMenu = menu;
    // Both panels are set on each call, so at most one is open, and TITLE closes both.
    menu == StateMenu::OPTIONS ? uiOptionsScreenController->Enable() : uiOptionsScreenController->Disable();
    menu == StateMenu::CREDITS ? uiCreditsScreen->Enable() : uiCreditsScreen->Disable();
}

void SceneTitleLevelController::OnClickStart() {
    // The exchange returns the old value: the first tap gets false and goes on, while a later one
    // gets true and stops, so a second tap can't ask for another advert.
    if (std::exchange(isLeaving, true)) {
        return;
    }
    // The status is ignored, so the game goes on however the advert ended.
    SignalsAd::OnTryShowIntersitialAd("Ad_Game_Start",
                                      [](auto /*status*/) { HasAnyMonster() ? ToLobby() : ToCreate(); });
}

void SceneTitleLevelController::OnFaillServicesInicialicer() {
    btnStarGame->SetInteractable(false);
    // With the listener gone, a click starts nothing even if the button is made interactable
    // again.
    btnStarGame->onClick.Remove(this, &SceneTitleLevelController::OnClickStart);
}

void SceneTitleLevelController::ToLobby() {
    GameManager::SetIsFromTitle(true);
    SceneManager::Load("SceneMonstersLobby");
}

void SceneTitleLevelController::ToCreate() {
    SceneManager::Load("SceneMonsterCreator");
}

}  // namespace zibbo
