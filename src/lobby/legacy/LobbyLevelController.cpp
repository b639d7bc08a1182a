/*
 * Runs a lobby that holds a node for each saved monster. AfterStart asks about a newcomer that
 * never arrived, or goes straight to DoInit, which builds the monsters through callbacks and then
 * wires the menus and enters the first state. TransitionSate shows the panels of a state; some
 * states let the monsters walk, others park them out of sight and bring the one at indexSelection
 * to the preview point. A newcomer goes through StartProcesInicialMonster, Entrance and Welcome,
 * and the buttons appear at the end.
 */
#include "lobby/legacy/LobbyLevelController.h"

#include "core/D.h"
#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/VectorExtensions.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "lobby/EnterNewMonsterToLobby.h"
#include "monster/MonsterSignals.h"
#include "monster/legacy/rig/MonsterPersist.h"
#include "monster/records/MonsterSaverrr.h"

namespace zibbo {

COMPONENT(LobbyLevelController)

namespace {

using Lobby = LobbyLevelController;
using enum Lobby::StateMenu;
using GameObjectExtensions::SetActive;

// The children of the two monster panels.
constexpr int INFO_CARD = 0;
constexpr int PREVIOUS = 1;
constexpr int NEXT = 2;
// The same place holds the button for a new monster in one panel and the play button in the other.
constexpr int NEW_OR_PLAY = 3;
// Looked up in myMonsters alone.
constexpr int DELETE = 4;
/// The header is also the older creator's, whose titles come first.
constexpr int FIRST_TITLE = 3;

constexpr auto DEFAULT_VOICE = "1";
constexpr float NEWCOMER_SCALE = 0.5F;
/// The share of its size that a newcomer gains in a second.
constexpr float GROWTH = 0.2F;
constexpr float SECONDS_AT_THE_DOOR = 3;

Ref<MonsterLobbyMovement> MovementOf(const Ref<Node>& monster) {
    return monster->Get<MonsterLobbyMovement>();
}

/// False once it has its full size.
bool Grow(Node& monster) {
    // A last step may overshoot 1 a little; Entrance sets the exact size at the end.
    if (monster.LocalScale().x >= 1) return false;
    // The growth compounds: from 0.5, one caller reaches full size in about 3.5 seconds at short
    // frames.
    monster.SetLocalScale(monster.LocalScale() * (1 + GROWTH * Time::Delta()));
    return true;
}

std::function<void()> Hide(const Ref<ConfirmationPopUp>& popUp) {
    // Holds its own copy of the Ref, since the callback outlives this call.
    return [popUp] { popUp->SetActive(false); };
}

void OpenCreator() {
    // A name left over from an edit would make the creator replace that monster.
    GameManager::SetEditMonster("");
    SceneManager::Load("SceneMonsterCreator");
}

}  // namespace

void Lobby::OnAwake() {
    controller = this;
    Screen::SetOrientation(Orientation::Portrait);
}

void Lobby::AfterStart() {
    levelName = "lobby";
    if (!DEBUG_forceMonsterName.empty()) GameManager::SetNewMonsterName(DEBUG_forceMonsterName);
    const bool isFromTitle = GameManager::GetIsFromTitle();
    // Left set, it would make the next healthy newcomer look like one that never arrived.
    GameManager::SetIsFromTitle(false);
    const std::string pending = GameManager::GetNewMonsterName();
    // StartProcesInicialMonster clears the name when the entrance begins. If it is still set when
    // the player comes from the title, that entrance never began.
    isFromTitle && !pending.empty() ? ShowCrash(pending) : DoInit();
}

void Lobby::ShowCrash(const std::string& name) {
    // ShowPanels needs the Back button and the titles, which are otherwise found in Init, after
    // the monsters have loaded.
    PrepareHeader();
    // This state shows neither the lobby's buttons nor Back, so the player has to answer the
    // pop-up.
    ShowPanels(NEW_MONSTER_LOBBY);
    ActiveCamera(LOBBY);
    crashPopUp->SetBody("Error con el monstruo " + name).SetActive(true).AddOnConfirm([this, name] {
        crashPopUp->SetActive(false);
        MonsterSaverrr::Delete(name);
        // DoInit reads this name, and would otherwise prepare for a newcomer.
        GameManager::SetNewMonsterName("");
        DoInit();
    });
}

void Lobby::DoInit() {
    // On failure InitSceneLobby opens the creator itself, so there is nothing to do but log.
    InitSceneLobby([this](bool loaded) { loaded ? Init() : D::Print("e## No se pudo Cargar los mosntruos"); },
                   !GameManager::GetNewMonsterName().empty());
}

void Lobby::InitSceneLobby(std::function<void(bool)> callback, bool useKinematic) {
    DataMonsters saved;
    MonsterSaverrr::Load(saved);
    if (saved.dataMonster.empty()) {
        callback(false);
        OpenCreator();
        return;
    }
    // There is one voice at a time, so they all borrow the newest monster's. The older creator gives none.
    const std::string& voice = saved.dataMonster.back().voice;
    MonsterSignals::OnChangeMonsterVoivce(voice.empty() ? DEFAULT_VOICE : voice);
    isLoading = true;
    UiSignalsLoadingScreen::OnStarLoad("Start - Older lobby");
    // The rest waits for the last monster, since InitMonsters reads names that are set as each
    // load ends.
    MakeMonsters(saved, [this, callback = std::move(callback), useKinematic] {
        EndLoading();
        CleraScene();
        InitMonsters(useKinematic);
        callback(true);
    });
}

void Lobby::EndLoading() {
    // The exchange makes each start of the loading step end once at most.
    if (std::exchange(isLoading, false)) UiSignalsLoadingScreen::OnOnEndLoad("End - Older lobby");
}

void Lobby::MakeMonsters(const DataMonsters& dataMosnters, std::function<void()> callback) {
    // Shared, because each callback holds its own copy of what it captures and they must lower the
    // same number. With three records it goes 3, 2, 1, 0, and the load that ends last calls back,
    // in whatever order they end. An empty list would never call back, which is why InitSceneLobby
    // handles that case first.
    const auto countdown = std::make_shared<std::size_t>(dataMosnters.dataMonster.size());
    for (const DataMonster& record : dataMosnters.dataMonster) {
        // Added before the load ends, so the list keeps the order of the records.
        const Ref<Node> monster = monstersList.emplace_back(CreateMonster(0, 0, 0));
        const Ref<Node> tools = monster->Find("MonsterTemplateTools");
        // Captures by value: the record belongs to a local of InitSceneLobby, which may have
        // returned by the time this runs.
        tools->Get<MonsterPersist>()->Load(record, [=] {
            tools->Get<MonsterTemplate>()->ClearAllComponents();
            monster->SetName(record.name);
            // The child's name carries the head to InitMonsters, which passes it on to the
            // movement.
            monster->Child(0)->SetName(record.head);
            if (--*countdown == 0) callback();
        });
    }
}

Ref<Node> Lobby::CreateMonster(float x, float /*y*/, float /*z*/) {
    // Just x shifts the monster from the common starting point; y and z are ignored.
    const Ref<Node> monster = Instantiate(tempalteMosnterGO, postionMosnter->Position() + Vec3(x, 0, 0), node);
    monster->SetEulerAngles(Vec3(0));
    monster->SetActive(true);
    return monster;
}

void Lobby::InitMonsters(bool useKinematic) {
    const Rect area = ALobbyMonster::WalkingArea(*rectLimit);
    monsterTouchController->AddMonsters(monstersList);
    for (const Ref<Node>& monster : monstersList) {
        MovementOf(monster)->Init(area, monster->Child(0)->Name(), useKinematic);
    }
}

void Lobby::CleraScene() {
    // The exchange empties the member, so it does not go on holding what was destroyed.
    Destroy(std::exchange(controllersForPaint, {}));
    tempalteMosnterGO->SetActive(false);
}

void Lobby::Init() {
    PrepareHeader();
    PrepareOptions();
    PrepareLobby();
    PrepareMyMonsters();
    PreparePlay();
    PrepareGameSelection();
    // Comes last, since showing a state uses the nodes found above.
    TransitionSate(GameManager::GetNewMonsterName().empty() ? LOBBY : NEW_MONSTER_LOBBY);
}

void Lobby::Bind(const Ref<Node>& button, void (Lobby::*handler)()) {
    Signal<>& click = button->Get<Button>()->onClick;
    // Removed first, so that binding twice still gives one call for each click. That happens to
    // Back after ShowCrash, when Init prepares the header again.
    click.Remove(this, handler);
    click.Add(this, handler);
}

void Lobby::PrepareHeader() {
    btnBack = headerMenu->Child(0)->Child(0);
    titlesPanel = headerMenu->Child(1);
    // Titles are found by position: child 3 is titlesLobby and child 8 titlesTheMonster. Moving a
    // child in the scene gives the wrong titles.
    int index = FIRST_TITLE;
    for (Ref<Node>* title :
         {&titlesLobby, &titlesMyMonsters, &titlesOptins, &titlesCredits, &titlesTheGame, &titlesTheMonster}) {
        *title = titlesPanel->Child(index++);
    }
    Bind(btnBack, &Lobby::OnBack);
}

void Lobby::PrepareOptions() {
    options->AddBackCallback([this] { OnBackOptions(); });
}

void Lobby::PrepareLobby() {
    int index = 0;
    // The handlers follow the order of the buttons under lobbyButtons.
    for (const auto handler : {&Lobby::OnMyMonsters, &Lobby::OnPhoto, &Lobby::OnOptions, &Lobby::OnPlay}) {
        Bind(lobbyButtons->Child(index++), handler);
    }
}

void Lobby::PrepareMyMonsters() {
    deletePopUp->AddOnCancel([this] { OnCancelDelete(); }).AddOnConfirm([this] { OnAcceptDelete(); });
    // This one only informs, so both answers just close it.
    lastMonsterPopUp->AddOnCancel(Hide(lastMonsterPopUp)).AddOnConfirm(Hide(lastMonsterPopUp));
    maxMonstersPopUp->AddOnConfirm(Hide(maxMonstersPopUp));
    Bind(myMonsters->Child(PREVIOUS), &Lobby::OnPrev);
    Bind(myMonsters->Child(NEXT), &Lobby::OnNext);
    Bind(myMonsters->Child(NEW_OR_PLAY), &Lobby::OnNewMonster);
    Bind(myMonsters->Child(DELETE), &Lobby::OnDelete);
    HideArrowsIfAlone();
    myMonsters->SetActive(false);
}

void Lobby::PreparePlay() {
    Bind(playMonsters->Child(PREVIOUS), &Lobby::OnPrev);
    Bind(playMonsters->Child(NEXT), &Lobby::OnNext);
    Bind(playMonsters->Child(NEW_OR_PLAY), &Lobby::OnPlayMonster);
}

void Lobby::PrepareGameSelection() {
    for (const Ref<Button>& button : playGames->Child(0)->Child(0)->GetAllInChildren<Button>()) {
        OnSelctGame(button);
    }
}

void Lobby::PrepareFirstGame() {
    GameManager::SetHasMonster(MonsterCount());
    firstGamePopUp->SetActive(GameManager::IsFirstGame());
    if (GameManager::IsFirstGame()) {
        GameManager::SetFirstGame();
        firstGamePopUp->AddOnConfirm(Hide(firstGamePopUp)).AddOnCancel(Hide(firstGamePopUp));
    }
}

void Lobby::TransitionSate(StateMenu next) {
    switch (next) {
        case NEW_MONSTER_LOBBY:
            ShowPanels(next);
            // The monsters are held still during the entrance; Welcome lets them go.
            RepositionToLobby(true);
            StartProcesInicialMonster();
            break;
        case MY_MONSTERS: ToStateMyMonsters(); break;
        case PLAY_MONSTER: OpenMonsterPanel(next, *playMonsters); break;
        case PLAY_SELECTION:
            ShowPanels(next);
            // No index is chosen, so the monsters are all parked and the camera stays as it was.
            RepositionToSelection(-1);
            break;
        case OPTIONS:
        // Neither state moves the monsters or changes the camera.
        case PHOTO: ShowPanels(next); break;
        default: ShowPanels(LOBBY); RepositionToLobby(false);
    }
}

void Lobby::OpenMonsterPanel(StateMenu next, const Node& panel) {
    ShowPanels(next);
    // The card comes first, because choosing a monster below writes its name and level into the
    // card set here.
    SetPanelMonsterInfo(panel.Child(INFO_CARD));
    // A name that is not in the lobby gives index 0, so the first monster is shown.
    RepositionToSelection(GetIndexOfPrevMonster(GameManager::GetNamePrevMonster()));
}

void Lobby::ShowPanels(StateMenu next) {
    state = next;
    lobbyButtons->SetActive(state == LOBBY);
    myMonsters->SetActive(state == MY_MONSTERS);
    playMonsters->SetActive(state == PLAY_MONSTER);
    playGames->SetActive(state == PLAY_SELECTION);
    options->SetActive(state == OPTIONS);
    btnBack->SetActive(state != LOBBY && state != NEW_MONSTER_LOBBY);
    // A question about deleting does not survive a change of state.
    SetActive({deletePopUp->node, lastMonsterPopUp->node}, false);
    // A photo keeps the title that was there before.
    if (state != PHOTO) ActiveTitle(state);
}

void Lobby::ActiveCamera(StateMenu view) {
    SetActive({cameraLobby->node, bgLobby}, view == LOBBY);
    // The two monster panels share the lab. A view that is in neither list switches both cameras
    // off.
    SetActive({cameraLab->node, bgLab}, view == MY_MONSTERS || view == PLAY_MONSTER);
}

void Lobby::ActiveTitle(StateMenu shown) {
    // Clears the whole panel, including the titles before FIRST_TITLE, to which this class keeps
    // no Ref.
    for (const Ref<Node>& title : titlesPanel->Children()) {
        title->SetActive(false);
    }
    titlesLobby->SetActive(shown == LOBBY);
    titlesMyMonsters->SetActive(shown == MY_MONSTERS);
    titlesOptins->SetActive(shown == OPTIONS);
    titlesTheGame->SetActive(shown == PLAY_SELECTION);
    titlesTheMonster->SetActive(shown == PLAY_MONSTER);
}

void Lobby::HideArrowsIfAlone() {
    for (const Ref<Node>& panel : {myMonsters, playMonsters}) {
        SetActive({panel->Child(PREVIOUS), panel->Child(NEXT)}, MonsterCount() > 1);
    }
}

void Lobby::RepositionToLobby(bool forceKinematic) {
    for (const Ref<Node>& monster : monstersList) {
        MovementOf(monster)->isKinematic(forceKinematic);
        MovementOf(monster)->RepostionInArea();
    }
    ActiveCamera(LOBBY);
}

void Lobby::RepositionToSelection(int index) {
    // Kept for ActiveIndex, which puts the selected monster there.
    monsertWordPosPreview = monsterPreviewPoint->Position();
    for (const Ref<Node>& monster : monstersList) {
        MovementOf(monster)->isKinematic(true);
        // Moved out of sight, not deactivated.
        monster->SetPosition(VectorExtensions::Infinite());
    }
    if (index >= 0) {
        ActiveIndex(index);
        ActiveCamera(MY_MONSTERS);
    }
}

Ref<Node> Lobby::ActiveIndex(int index) {
    indexSelection = index;
    // Throws if the index is outside the list, so callers must keep it in range.
    const Ref<Node> selected = monstersList.at(index);
    for (const Ref<Node>& monster : monstersList) {
        monster->SetPosition(monster == selected ? monsertWordPosPreview : VectorExtensions::Infinite());
    }
    MovementOf(selected)->isKinematic(true);
    particleOnMonsterselect->UseParticle(MovementOf(selected)->Origen());
    UpadteMonsterInfo(MonsterSaverrr::GetMonsterInfoByName(selected->Name()));
    return selected;
}

int Lobby::GetIndexOfPrevMonster(const std::string& name) const {
    const auto found = std::ranges::find(monstersList, name, [](const Ref<Node>& monster) { return monster->Name(); });
    // 0 also stands for "not found". A caller that needs that very monster must compare the name,
    // as StartProcesInicialMonster does.
    return found == monstersList.end() ? 0 : static_cast<int>(found - monstersList.begin());
}

void Lobby::SetPanelMonsterInfo(const Ref<Node>& card) {
    // These fields point at the card of the panel opened last; both panels' cards must have the
    // same layout.
    monsterInfo = card;
    nameMosnter = card->Child(0)->GetInChildren<Text>();
    progresLevelMosnter = card->Child(1)->Get<engine::Slider>();
    levelMosnterTextLocalized = card->Child(1)->Child(2)->Get<LocalizedText>();
    levelMosnterTextLocalized->SetArgument("level", [this] { return level(); });
}

void Lobby::UpadteMonsterInfo(const MonsterInfo& info) {
    nameMosnter->SetText(info.name);
    progresLevelMosnter->SetValue(info.experience);
    // Set before Refresh, so that the callback given to the text finds the new level.
    currentLevel = info.level;
    levelMosnterTextLocalized->Refresh();
}

void Lobby::OnBack() {
    // The monster panel was opened from the choice of game and returns there; the other states
    // return to the lobby.
    if (!isLeaving) TransitionSate(state == PLAY_MONSTER ? PLAY_SELECTION : LOBBY);
}

void Lobby::OnNewMonster() {
    // Tested before isLeaving is raised, so a full lobby still answers later clicks.
    if (MonsterCount() >= maxMonsters) {
        maxMonstersPopUp->SetActive(true);
    } else if (!std::exchange(isLeaving, true)) {
        OpenCreator();
    }
}

void Lobby::OnDelete() {
    (MonsterCount() == 1 ? lastMonsterPopUp : deletePopUp)->SetActive(true);
}

void Lobby::OnAcceptDelete() {
    const Ref<Node> monster = monstersList.at(indexSelection);
    // Keeps the Ref and not the index, so the right monster goes even if the selection has moved
    // before the callback.
    MonsterSaverrr::Delete(monster->Name(), [this, monster] {
        deletePopUp->SetActive(false);
        // Taken off the list before it is destroyed, so that the loops over the list do not meet
        // it.
        std::erase(monstersList, monster);
        Destroy(monster);
        HideArrowsIfAlone();
        // The indexes have shifted, so the selection starts again at 0. OnDelete does not offer to
        // remove the last monster, so there is one to show.
        RepositionToSelection(0);
    });
}

void Lobby::OnSelctGame(const Ref<Button>& btn) {
    btn->onClick.Add(this, [this, btn] {
        // The button's node bears the name of the scene that OnPlayMonster loads.
        selctedGame = btn->node->Name();
        TransitionSate(PLAY_MONSTER);
    });
}

void Lobby::OnPlayMonster() {
    if (std::exchange(isLeaving, true)) return;
    // Its arrows must not reach a monster that has left the lobby.
    playMonsters->SetActive(false);
    const Ref<Node> monster = monstersList.at(indexSelection);
    GameManager::SetNamePrevMonster(monster->Name());
    // Strips the lobby's physics and movement from the monster before it goes to the game.
    CleanLobbyMonster(*monster);
    // Moved out of the lobby's nodes before the next scene is loaded.
    monster->SetParent(MonsterSaverrr::tr());
    SceneManager::Load(selctedGame);
}

void Lobby::CleanLobbyMonster(const Node& monster) {
    Destroy(monster.Get<Rigidbody>());
    Destroy(monster.Get<Collider>());
    monster.Get<MonsterLobbyMovement>()->DoDestroy();
}

void Lobby::StartProcesInicialMonster() {
    const std::string name = GameManager::GetNewMonsterName();
    // Cleared at once, so this newcomer is neither welcomed twice nor taken for one that never
    // arrived.
    GameManager::SetNewMonsterName("");
    const Ref<Node> newcomer = monstersList.at(GetIndexOfPrevMonster(name));
    // The search gives 0 for an unknown name, so this tells a real match from the first monster.
    // Without one the lobby opens as usual.
    if (newcomer->Name() != name) {
        TransitionSate(LOBBY);
        return;
    }
    // Out of sight until the door is open and Entrance sets it down at the start.
    newcomer->SetPosition(VectorExtensions::Infinite());
    StartRoutine(Entrance(MovementOf(newcomer)));
}

Routine Lobby::Entrance(Ref<MonsterLobbyMovement> newcomer) {
    const Ref<Node> monster = newcomer->node;
    co_await cameraLobby->TravelToDoor();
    co_await doorMonster->DoorOpen(1);

    newcomer->RepostionTo(starPositionForNewMonster->Position());
    monster->SetLocalScale(NEWCOMER_SCALE);
    newcomer->kinemaitcMovePoint = endPositionForNewMonster->Position();
    // Raised before the callback that lowers it is set, so the end of the walk cannot be
    // overwritten. The loop below waits on it.
    moveMonster = true;
    newcomer->OnEndKinematicMove = [this] { moveMonster = false; };
    // Runs beside the entrance, so the monster grows while the camera stays at the door.
    StartRoutine(StartSize(monster));
    co_await Seconds(SECONDS_AT_THE_DOOR);

    cameraLobby->FollowNewMonster(monster);
    while (moveMonster) {
        Grow(*monster);
        co_await NextFrame();
    }
    // Settles on exactly 1 whether the walk ended early or the growth overshot. It also stops
    // StartSize if that is still running.
    monster->SetLocalScale(1);
    cameraLobby->FollowNewMonster({});
    cameraLobby->ResetStartPosition();
    co_await cameraLobby->TravelToLobby();
    co_await doorMonster->DoorClose(1);
    Welcome();
}

Routine Lobby::StartSize(Ref<Node> monster) {
    while (Grow(*monster)) {
        co_await NextFrame();
    }
}

void Lobby::Welcome() {
    // The buttons appear only now, so a menu cannot be opened during the entrance.
    ShowPanels(LOBBY);
    StartRoutine(EnterNewMonsterToLobby::Burst(particlesNewMonster));
    for (const Ref<Node>& monster : monstersList) {
        // On the monster, so that parking it in a menu ends the celebration instead of letting it walk out of the menu.
        const Ref<MonsterLobbyMovement> movement = MovementOf(monster);
        movement->StartRoutine(movement->Celebration(EnterNewMonsterToLobby::CELEBRATION_TIME, [movement] {
            // Undoes the hold from the start of the entrance, so each monster walks again after
            // celebrating.
            movement->isKinematic(false);
            movement->ToMoveState();
        }));
    }
    PrepareFirstGame();
}

}  // namespace zibbo
