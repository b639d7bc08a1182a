/*
 * Starts the lobby and then moves between its menus. OnAwake launches Init, which loads the
 * records, builds the chosen monster, waits for a newcomer's entrance and only then connects the
 * buttons. From there the handlers lead to ToState methods, which swap the panel and, as the state
 * needs, move the monster and change the camera. The monster on show is currentDataMonster, while
 * favoriteDataMonster is the one that the lobby returns to. A scene change raises isLeaving, and
 * later requests are dropped.
 */
#include "lobby/LobbyLevelNEWController.h"

#include "core/D.h"
#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/signals/UiSignals.h"
#include "core/signals/UiSignalsCurrencyBar.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "lobby/migration/OldMonsters.h"
#include "monster/MonsterSignals.h"
#include "monster/records/MonsterFolder.h"
#include "monster/records/MonsterSaverrr.h"
#include "services/adverts/SignalsAd.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/PushNotificationsManager.h"

namespace zibbo {

COMPONENT(LobbyLevelNEWController)

namespace {

using Lobby = LobbyLevelNEWController;
using enum Lobby::StateMenu;

constexpr auto SETTLING_TIME = 2000ms;

/// The newcomer, else the monster last played, else the newest: the first of them that has a record and a folder.
std::optional<std::string> ChooseMonster(const DataMonsters& monsters) {
    // An empty or outdated name needs no check of its own: it drops out below unless a record
    // bears it.
    std::vector<std::string> candidates{GameManager::GetNewMonsterName(), GameManager::GetNamePrevMonster()};
    // Read from the back, so the newest comes first. With records A, B and C, no names set and C's
    // folder gone, the choice is B.
    std::transform(monsters.dataMonster.rbegin(), monsters.dataMonster.rend(), std::back_inserter(candidates),
                   std::mem_fn(&DataMonster::name));
    const auto chosen = std::ranges::find_if(candidates, [&](const std::string& name) {
        return MonsterFolder::Exists(name) && std::ranges::count(monsters.dataMonster, name, &DataMonster::name) > 0;
    });
    return chosen == candidates.end() ? std::nullopt : std::optional(*chosen);
}

}  // namespace

void Lobby::OnAwake() {
    Screen::SetOrientation(Orientation::Portrait);
    Init();
}

void Lobby::OnDisable() {
    // The signals of UiSignals and UiSignalsCurrencyBar are static and outlive this object, so
    // they must not keep its handlers.
    for (Signal<>* signal : {&uiLobbyButtons->OnClikBtnMyMonstersList(), &uiLobbyButtons->OnClikBtnPlay(),
                             &uiLobbyButtons->OnClikBtnShop(), &uiLobbyMyMonsterInfo->OnClikBtnEditMonster(),
                             &uiLobbyMyMonsterInfo->OnClikBtnReleaseMonster(), &UiSignals::_OnConfirmReleaseMonster,
                             &UiSignalsCurrencyBar::_OnClickShopScareGem, &UiSignalsCurrencyBar::_OnClickBack,
                             &UiSignalsCurrencyBar::_OnClickOptions}) {
        signal->RemoveAll(this);
    }
}

Task<> Lobby::Init() {
    PushNotificationsManager::InicialiceNotifications();
    GameNotificationsManager::InicialiceNotifications();
    UiSignalsLoadingScreen::OnStarLoad("Start - Lobby");
    const Arrival arrival = co_await InitMonsters();
    if (!IsAlive() || arrival.error) {
        // The loading step begun above has to end on each path: here after a failure, inside the
        // welcome for a newcomer, and at the bottom otherwise.
        UiSignalsLoadingScreen::OnOnEndLoad("End - Lobby error");
        if (IsAlive()) {
            StartOver();
        }
        co_return;
    }
    // InitMonsters has waited for the entrance, so a newcomer has already walked in by now.
    InitMonsterLobbyMovementNEW(arrival.isNewMonster);
    uiLobbyMonsterListSelector->FillList(dataMonsters, currentMonsterName);
    Wire();
    if (arrival.isNewMonster) {
        // ToStateLobby would move the newcomer from the spot it has just walked to.
        ToStateLobbyNoRepositionPlayer();
    } else {
        ToStateLobby();
        UiSignalsLoadingScreen::OnOnEndLoad("End - Lobby newMonster = false");
    }
}

Task<Lobby::Arrival> Lobby::InitMonsters() {
    constexpr Arrival FAILED{.error = true};
    co_await Delay(SETTLING_TIME);
    // The scene may have gone during the wait.
    if (!IsAlive()) {
        co_return FAILED;
    }
    try {
        MonsterSaverrr::Load(dataMonsters);
        const std::optional<std::string> name = ChooseMonster(dataMonsters);
        if (!name) {
            D::Print("e## No se pudo cargar nada");
            co_return FAILED;
        }
        currentMonsterName = *name;
        MonsterSaverrr::Load(currentMonsterName, favoriteDataMonster.emplace());
        // The monster is built before the welcome below, which walks it in.
        FillMonster(*favoriteDataMonster);
        GameManager::SetHasMonster(static_cast<int>(dataMonsters.dataMonster.size()));
        // Awaited inside the try, so an exception from the entrance also counts as a failed load.
        co_return Arrival{.isNewMonster = co_await enterNewMonsterToLobby->StartProcesInicialMonster()};
    } catch (const std::exception& error) {
        Log::Error("The lobby could not load its monsters: {}", error.what());
        co_return FAILED;
    }
}

void Lobby::StartOver() {
    Guarded(OldMonsters::ClearMonstersFilesAndPrefs);
    // Left set, this name would be the first candidate at the next load.
    GameManager::SetNewMonsterName("");
    OpenCreator("");
}

void Lobby::InitMonsterLobbyMovementNEW(bool isNewMonster) {
    const Rect area = ALobbyMonster::WalkingArea(*rectLimit);
    monsterTouchController->AddMonster(monsterTemplateNEW->node);
    monsterLobbyMovementNEW->Init(area.x, area.y, area.Max().x, area.Max().y, isNewMonster, currentDataMonster.voice);
}

// Called once, at the end of Init, because the handlers need a loaded record and a monster that
// can be moved.
void Lobby::Wire() {
    uiLobbyButtons->OnClikBtnMyMonstersList().Add(this, &Lobby::ToStateMyMonstersList);
    uiLobbyButtons->OnClikBtnPlay().Add(this, &Lobby::ToStateGameSelector);
    uiLobbyButtons->OnClikBtnShop().Add(this, &Lobby::ToStateShop);
    uiLobbyButtons->OnClikBtnDailyRewards().Add(this, [] { UiSignals::OnShowDailyRewards(); });

    uiLobbyMonsterListSelector->AddListenerOnClickMonster(std::bind_front(&Lobby::OnMonsterSelected, this));
    uiLobbyMonsterListSelector->AddListenerOnClickFavorite(std::bind_front(&Lobby::OnMonsterSelectedFavorite, this));
    uiLobbyMonsterListSelector->OnClikBtnNewMonster().Add(this, &Lobby::OnNewMonster);
    uiOptionsScreenController->OnClikBtnCredits().Add(this, &Lobby::ToStateCredits);
    uiMinigameSelector->AddListenerOnClickGame(std::bind_front(&Lobby::OnLoadGame, this));

    UiSignals::_OnConfirmReleaseMonster.Add(this, &Lobby::OnAcceptReleaseMonster);
    uiLobbyMyMonsterInfo->OnClikBtnEditMonster().Add(this, &Lobby::OnEditMonster);
    uiLobbyMyMonsterInfo->OnClikBtnReleaseMonster().Add(this, &Lobby::OnReleaseMonster);

    UiSignalsCurrencyBar::_OnClickShopScareGem.Add(this, &Lobby::ToStateShop);
    // currentMenu is read at the click, so Back starts from whichever menu is open then.
    UiSignalsCurrencyBar::_OnClickBack.Add(this, [this] { TransitionSateBack(currentMenu); });
    UiSignalsCurrencyBar::_OnClickOptions.Add(this, &Lobby::ToStateOptions);
}

// Taken by value, so that ToStateMyMonsterInfo can pass currentDataMonster itself: the copy is
// complete before the member is overwritten.
void Lobby::FillMonster(DataMonster data) {
    currentDataMonster = std::move(data);
    // Showing a monster is enough to make it the second candidate at the next load, even if it is
    // never played.
    GameManager::SetNamePrevMonster(currentDataMonster.name);
    MonsterSignals::OnChangeMonsterVoivce(currentDataMonster.voice);
    monsterLobbyMovementNEW->Voice = currentDataMonster.voice;
    monsterTemplateNEW->node->SetName(currentDataMonster.name);
    monsterTemplateNEW->node->SetActive(true);
    // One template serves whichever monster is shown, so it is released before the next record is
    // set up on it.
    monsterTemplateNEW->Release();
    monsterTemplateNEW->SetUpMonster(currentDataMonster);
}

void Lobby::TransitionSate(StateMenu state) {
    switch (state) {
        case MY_MONSTERS_LIST: ToStateMyMonstersList(); break;
        case MY_MONSTER_INFO: ToStateMyMonsterInfo(); break;
        case OPTIONS:
        case CREDITS:
        case GAME_SELECTOR:
        case SHOP: OpenMenu(state); break;
        default: ToStateLobby();
    }
}

// Goes up one level: the info card returns to the list, the credits to the options, and the rest
// to the lobby.
void Lobby::TransitionSateBack(StateMenu state) {
    if (state == MY_MONSTER_INFO) {
        ToStateMyMonstersList();
    } else if (state == CREDITS) {
        ToStateOptions();
    } else {
        ToStateLobby();
    }
}

void Lobby::ToStateLobby() {
    // Looking at another monster in the list replaces the one on show. If the favourite is A and B
    // was opened, the names differ and A is built again; if A is still there, the rebuild is
    // spared.
    if (favoriteDataMonster && favoriteDataMonster->name != currentDataMonster.name) {
        FillMonster(*favoriteDataMonster);
        uiLobbyMyMonsterInfo->FillDataMonster(currentDataMonster);
    }
    ShowPanel(LOBBY);
    RepositionToLobby();
    ActiveCamera(LOBBY);
    GameNotificationsManager::ScheduleNotification(LocalNotificationTriggerAction::IN_LOBBY, currentDataMonster.name);
}

void Lobby::ToStateMyMonstersList() {
    OpenMenu(MY_MONSTERS_LIST);
    // The other menus keep the camera they were opened with, so an info card opened from the list
    // still shows the lab.
    ActiveCamera(MY_MONSTERS_LIST);
}

void Lobby::ToStateMyMonsterInfo() {
    // OnMonsterSelected has changed just the record; this puts it on the template.
    FillMonster(currentDataMonster);
    uiLobbyMyMonsterInfo->FillDataMonster(currentDataMonster);
    OpenMenu(MY_MONSTER_INFO);
}

// Common to each menu but the lobby: the monster stops wandering the area and stands at the
// preview point.
void Lobby::OpenMenu(StateMenu state) {
    ShowPanel(state);
    RepositionToSelection();
}

void Lobby::ShowPanel(StateMenu state) {
    // This is what Back reads later, so a panel opened without going through here would send Back
    // to the wrong place.
    currentMenu = state;
    btnExit->SetActive(state != LOBBY);
    const auto show = [state](IActivable& panel, StateMenu itsState) {
        // Only a change is passed on, since the shop reports a visit each time it is hidden.
        if (const bool wanted = itsState == state; wanted != panel.IsEnable()) {
            wanted ? panel.Enable() : panel.Disable();
        }
    };
    show(*uiLobbyButtons, LOBBY);
    show(*uiLobbyMonsterListSelector, MY_MONSTERS_LIST);
    show(*uiLobbyMyMonsterInfo, MY_MONSTER_INFO);
    show(*uiOptionsScreenController, OPTIONS);
    show(*uiCreditsScreen, CREDITS);
    show(*uiMinigameSelector, GAME_SELECTOR);
    show(*uiShop, SHOP);
}

// Meant for LOBBY and MY_MONSTERS_LIST. Any other state would switch both cameras off.
void Lobby::ActiveCamera(StateMenu state) {
    cameraLab->node->SetActive(state == MY_MONSTERS_LIST);
    SignalsLobbyLevel::OnEnableBG("lobby_lab", state == MY_MONSTERS_LIST);
    cameraLobby->node->SetActive(state == LOBBY);
    SignalsLobbyLevel::OnEnableBG("lobby_main", state == LOBBY);
}

void Lobby::OnMonsterSelected(const DataMonster& monster) {
    currentDataMonster = monster;
    ToStateMyMonsterInfo();
}

void Lobby::OnEditMonster() {
    // A second click while the advert is up finds the flag raised and does nothing.
    if (std::exchange(isEditRequested, true)) {
        return;
    }
    SignalsAd::OnShowIntersitialAd("Monster_Edition",
                                   [self = Ref(this), name = currentDataMonster.name](auto /*status*/) {
                                       if (self) {
                                           self->OpenCreator(name);
                                       }
                                   });
}

void Lobby::OnReleaseMonster() const {
    // The last monster cannot be released: with fewer than two records another signal is raised in
    // place of the request to confirm.
    dataMonsters.dataMonster.size() < 2 ? UiSignals::OnLastMonster() : UiSignals::OnReleaseMonster();
}

void Lobby::OnAcceptReleaseMonster() {
    // Sent before the deletion, so the count still includes the monster that is leaving.
    AnalitycsManager::SendMonsterDeleted(
        {.monstersCount = static_cast<int>(dataMonsters.dataMonster.size()), .monsterLevel = currentDataMonster.level});
    // The reload waits for the deletion to call back, so that it does not choose the monster being
    // removed.
    MonsterSaverrr::Delete(currentDataMonster.name, [this] { ReloadAfterRelease(); });
}

Task<> Lobby::ReloadAfterRelease() {
    UiSignalsLoadingScreen::OnStarLoad("Start - ReleaseMonster");
    // Goes through the whole load again, its two-second wait included, and picks a monster from
    // those left.
    co_await InitMonsters();
    if (IsAlive()) {
        uiLobbyMonsterListSelector->FillList(dataMonsters, currentDataMonster.name);
        uiLobbyMyMonsterInfo->FillDataMonster(currentDataMonster);
    }
    // Stands outside the test, so the loading step ends even if the lobby has gone.
    UiSignalsLoadingScreen::OnOnEndLoad("End - ReleaseMonster");
}

void Lobby::OnLoadGame(const std::string& sceneName) {
    // The exchange returns the old value, so of several quick taps only the first loads a scene.
    // OpenCreator shares the flag.
    if (!std::exchange(isLeaving, true)) {
        // FillMonster named the node after its record, so this is the monster on show.
        GameManager::SetNamePrevMonster(monsterTemplateNEW->node->Name());
        SceneManager::Load(sceneName);
    }
}

void Lobby::OpenCreator(const std::string& monsterToEdit) {
    if (!std::exchange(isLeaving, true)) {
        // Written even when empty, which means a new monster, so that a name from an earlier edit
        // does not linger.
        GameManager::SetEditMonster(monsterToEdit);
        SceneManager::Load("SceneMonsterCreator");
    }
}

}  // namespace zibbo
