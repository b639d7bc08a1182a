/*
 * Declares the lobby's controller, a state machine over its menus. TransitionSate and
 * TransitionSateBack pick a ToState method, and these end in ShowPanel, which records the open
 * menu. Init and InitMonsters are coroutines, and the second hands its outcome to the first as an
 * Arrival. A selected monster is shown at once, while a favourite waits for the next return to the
 * lobby.
 */
#pragma once

#include "lobby/EnterNewMonsterToLobby.h"
#include "lobby/monster/MonsterTouchController.h"
#include "lobby/views/UiLobbyButtons.h"
#include "lobby/views/UiLobbyMonsterListSelector.h"
#include "lobby/views/UiLobbyMyMonsterInfo.h"
#include "lobby/views/UiMinigameSelector.h"
#include "menus/UiCreditsScreen.h"
#include "menus/UiOptionsScreenController.h"
#include "minigames/frame/LevelController.h"
#include "monster/rig/MonsterTemplateNEW.h"
#include "shop/screen/UiShop.h"

namespace zibbo {

/// Runs the lobby: chooses the monster to show, welcomes a new one, and then keeps one of seven panels open.
class LobbyLevelNEWController : public LevelController {
public:
    enum class StateMenu { LOBBY, MY_MONSTERS_LIST, MY_MONSTER_INFO, OPTIONS, CREDITS, GAME_SELECTOR, SHOP };

    void TransitionSate(StateMenu state);
    /// Enters the state that Back leads to from this one.
    void TransitionSateBack(StateMenu state);

protected:
    void OnAwake() override;
    void AfterStart() override {}
    void OnDisable() override;
    // Wire binds this through a pointer to member, which still calls an override in a derived
    // class.
    virtual void OnAcceptReleaseMonster();

private:
    // When `error` is set, `isNewMonster` has no meaning.
    struct Arrival {
        bool isNewMonster = false;
        bool error = false;
    };

    Task<> Init();
    Task<Arrival> InitMonsters();
    void StartOver();
    void InitMonsterLobbyMovementNEW(bool isNewMonster);
    void Wire();
    void FillMonster(DataMonster data);

    void ToStateLobby();
    // Used after an entrance: the monster and the camera stay as the entrance left them.
    void ToStateLobbyNoRepositionPlayer() { ShowPanel(StateMenu::LOBBY); }
    void ToStateMyMonstersList();
    void ToStateMyMonsterInfo();
    void ToStateOptions() { OpenMenu(StateMenu::OPTIONS); }
    void ToStateCredits() { OpenMenu(StateMenu::CREDITS); }
    void ToStateGameSelector() { OpenMenu(StateMenu::GAME_SELECTOR); }
    void ToStateShop() { OpenMenu(StateMenu::SHOP); }
    void OpenMenu(StateMenu state);
    void ShowPanel(StateMenu state);
    void ActiveCamera(StateMenu state);
    void RepositionToLobby() { monsterLobbyMovementNEW->RepostionInArea(); }
    void RepositionToSelection() { monsterLobbyMovementNEW->RepostionToSlection(monsterPreviewPoint->Position()); }

    void OnMonsterSelected(const DataMonster& monster);
    // Just remembered here. ToStateLobby puts it on show later, if it is not there already.
    void OnMonsterSelectedFavorite(const DataMonster& monster) { favoriteDataMonster = monster; }
    void OnNewMonster() { OpenCreator(""); }
    void OnEditMonster();
    void OnReleaseMonster() const;
    void OnLoadGame(const std::string& sceneName);
    Task<> ReloadAfterRelease();
    void OpenCreator(const std::string& monsterToEdit);

    Ref<MonsterTemplateNEW> monsterTemplateNEW;
    Ref<MonsterLobbyMovementNEW> monsterLobbyMovementNEW;
    Ref<MonsterTouchController> monsterTouchController;
    /// Its anchors are the walking area.
    Ref<Node> rectLimit;
    // Where the monster stands while a menu other than the lobby is open.
    Ref<Node> monsterPreviewPoint;
    Ref<EnterNewMonsterToLobby> enterNewMonsterToLobby;
    Ref<CameraLobby> cameraLobby;
    // Active for the monster list, and kept for the menus opened from it; cameraLobby takes over
    // on the return to the lobby.
    Ref<Camera> cameraLab;
    Ref<UiLobbyButtons> uiLobbyButtons;
    Ref<UiLobbyMonsterListSelector> uiLobbyMonsterListSelector;
    Ref<UiLobbyMyMonsterInfo> uiLobbyMyMonsterInfo;
    Ref<UiOptionsScreenController> uiOptionsScreenController;
    Ref<UiCreditsScreen> uiCreditsScreen;
    Ref<UiMinigameSelector> uiMinigameSelector;
    Ref<UiShop> uiShop;
    /// Back, which the lair has no use for.
    Ref<Node> btnExit;
    // Set by ShowPanel, and read when Back is clicked.
    StateMenu currentMenu = StateMenu::LOBBY;
    FIELDS_WITH(LevelController, monsterTemplateNEW, monsterLobbyMovementNEW, monsterTouchController, rectLimit,
                monsterPreviewPoint, enterNewMonsterToLobby, cameraLobby, cameraLab, uiLobbyButtons,
                uiLobbyMonsterListSelector, uiLobbyMyMonsterInfo, uiOptionsScreenController, uiCreditsScreen,
                uiMinigameSelector, uiShop, btnExit, currentMenu)

    DataMonsters dataMonsters;
    // The monster on show, which changes with each selection in the list.
    DataMonster currentDataMonster;
    // Empty until the first load has chosen a monster.
    std::optional<DataMonster> favoriteDataMonster;
    // The choice made at load. Selecting another monster does not change it, so use
    // currentDataMonster for the one on show.
    std::string currentMonsterName;
    // Raised at the click on edit, before the advert, whereas isLeaving is raised when a scene
    // starts to load. Neither is lowered again.
    bool isEditRequested = false;
    bool isLeaving = false;
};

}  // namespace zibbo
