/*
 * Drives a lobby whose screens are the values of one state enum. Most button handlers only ask
 * TransitionSate() for another screen. The previous and next handlers instead turn indexSelection
 * into a neighbouring index and pass it to ActiveIndex(). The monster list, the selected index and
 * the state are shared by these paths, so a change to the list has to keep the index valid.
 * Subclasses can replace how the monsters are built, shown and deleted through the virtual
 * methods.
 */
#pragma once

#include "core/popups/ConfirmationPopUp.h"
#include "core/widgets/ParticleItem.h"
#include "engine/locale/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "lobby/legacy/MonsterLobbyMovement.h"
#include "lobby/monster/MonsterTouchController.h"
#include "lobby/props/CameraLobby.h"
#include "lobby/props/DoorMonster.h"
#include "minigames/frame/LevelController.h"
#include "minigames/frame/older/OptionsScreenController.h"

namespace zibbo {

/// The older lobby, where every saved monster lives at once. It hands the chosen monster itself to a minigame. It finds
/// its controls by their place in the panels.
class LobbyLevelController : public LevelController {
public:
    enum class StateMenu {
        NEW_MONSTER_LOBBY,
        LOBBY,
        MY_MONSTERS,
        MY_MONSTERS_DELETE,
        PLAY_MONSTER,
        PLAY_SELECTION,
        OPTIONS,
        PHOTO
    };

    void TransitionSate(StateMenu next);
    /// Of the selected monster.
    int level() const { return currentLevel; }

protected:
    void OnAwake() override;
    void AfterStart() override;
    // Disposal can come whether or not a load is running, so EndLoading() has to cope with both.
    void OnDispose() override { EndLoading(); }

    // The panel is passed as a dereferenced Ref, so myMonsters must be set before this state is
    // entered.
    virtual void ToStateMyMonsters() { OpenMonsterPanel(StateMenu::MY_MONSTERS, *myMonsters); }
    /// Calls back with whether there are monsters to show. Without any, the player is sent to the creator.
    virtual void InitSceneLobby(std::function<void(bool)> callback, bool useKinematic);
    /// Calls back once the last of them is dressed, and so never for an empty list.
    virtual void MakeMonsters(const DataMonsters& dataMosnters, std::function<void()> callback);
    virtual void PrepareMyMonsters();
    virtual void OnDelete();
    virtual void OnAcceptDelete();
    /// Parks every monster, and shows the one at `index` unless that is negative.
    virtual void RepositionToSelection(int index);

    Ref<Node> CreateMonster(float x, float y, float z);
    void InitMonsters(bool useKinematic);
    void CleraScene();

private:
    void ShowCrash(const std::string& name);
    void DoInit();
    void EndLoading();
    void Init();
    // Accepts only handlers without parameters. OnSelctGame() needs to know which button was
    // pressed, so it does not fit this signature.
    void Bind(const Ref<Node>& button, void (LobbyLevelController::*handler)());
    void PrepareHeader();
    void PrepareOptions();
    void PrepareLobby();
    void PreparePlay();
    void PrepareGameSelection();
    void PrepareFirstGame();

    void OpenMonsterPanel(StateMenu next, const Node& panel);
    void ShowPanels(StateMenu next);
    void ActiveCamera(StateMenu view);
    void ActiveTitle(StateMenu shown);
    void HideArrowsIfAlone();

    void RepositionToLobby(bool forceKinematic);
    // OnPrev() and OnNext() wrap the index before they call this, and ignore the node it returns.
    Ref<Node> ActiveIndex(int index);
    int GetIndexOfPrevMonster(const std::string& name) const;
    // The cast keeps index arithmetic signed, like indexSelection. Mixed with the unsigned size, a
    // negative index would turn into a huge one.
    int MonsterCount() const { return static_cast<int>(monstersList.size()); }
    void SetPanelMonsterInfo(const Ref<Node>& card);
    void UpadteMonsterInfo(const MonsterInfo& info);

    void OnBack();
    // Leaves for the lobby whatever screen the options were opened from, since no previous state
    // is consulted.
    void OnBackOptions() { TransitionSate(StateMenu::LOBBY); }
    void OnMyMonsters() { TransitionSate(StateMenu::MY_MONSTERS); }
    void OnPhoto() { TransitionSate(StateMenu::PHOTO); }
    void OnOptions() { TransitionSate(StateMenu::OPTIONS); }
    void OnPlay() { TransitionSate(StateMenu::PLAY_SELECTION); }
    // Adding the count before subtracting keeps the left side of % from going negative. With three
    // monsters, index 0 gives (0 + 3 - 1) % 3 = 2, the last one. The count is the divisor, so the
    // list must not be empty.
    void OnPrev() { ActiveIndex((indexSelection + MonsterCount() - 1) % MonsterCount()); }
    // Wraps at the end: with three monsters, index 2 gives (2 + 1) % 3 = 0. With a single monster
    // it selects index 0 again. This too needs a list that is not empty.
    void OnNext() { ActiveIndex((indexSelection + 1) % MonsterCount()); }
    void OnNewMonster();
    // Only hides the pop-up. The state, the list and the selection stay as they were when it was
    // opened.
    void OnCancelDelete() { deletePopUp->SetActive(false); }
    void OnSelctGame(const Ref<Button>& btn);
    void OnPlayMonster();
    static void CleanLobbyMonster(const Node& monster);

    void StartProcesInicialMonster();
    // The Ref is taken by value, so the coroutine holds its own copy while it is suspended.
    Routine Entrance(Ref<MonsterLobbyMovement> newcomer);
    // Being static, it works on the given node alone and cannot reach the selection or the list.
    static Routine StartSize(Ref<Node> monster);
    void Welcome();

    /// When not empty, this monster makes its entrance at every start.
    std::string DEBUG_forceMonsterName;
    int maxMonsters = 2;
    Ref<ConfirmationPopUp> maxMonstersPopUp;
    Ref<Node> controllersForPaint;
    Ref<Node> tempalteMosnterGO;
    Ref<Node> postionMosnter;
    Ref<MonsterTouchController> monsterTouchController;
    /// Its anchors are the walking area.
    Ref<Node> rectLimit;
    Ref<Node> monsterPreviewPoint;
    StateMenu state = StateMenu::NEW_MONSTER_LOBBY;
    Ref<DoorMonster> doorMonster;
    Ref<Node> starPositionForNewMonster;
    Ref<Node> endPositionForNewMonster;
    Ref<CameraLobby> cameraLobby;
    Ref<Camera> cameraLab;
    Ref<Node> bgLobby;
    Ref<Node> bgLab;
    Ref<Node> particlesNewMonster;
    Ref<Node> headerMenu;
    Ref<Node> lobbyButtons;
    Ref<ConfirmationPopUp> firstGamePopUp;
    Ref<ConfirmationPopUp> crashPopUp;
    Ref<Node> myMonsters;
    Ref<ConfirmationPopUp> deletePopUp;
    Ref<ConfirmationPopUp> lastMonsterPopUp;
    Ref<Node> playMonsters;
    Ref<Node> playGames;
    Ref<OptionsScreenController> options;
    Ref<ParticleItem> particleOnMonsterselect;
    // A new member that is to be supplied like those above must be named here as well as declared.
    // The members below are working state and stay out of the list.
    FIELDS_WITH(LevelController, DEBUG_forceMonsterName, maxMonsters, maxMonstersPopUp, controllersForPaint,
                tempalteMosnterGO, postionMosnter, monsterTouchController, rectLimit, monsterPreviewPoint, state,
                doorMonster, starPositionForNewMonster, endPositionForNewMonster, cameraLobby, cameraLab, bgLobby,
                bgLab, particlesNewMonster, headerMenu, lobbyButtons, firstGamePopUp, crashPopUp, myMonsters,
                deletePopUp, lastMonsterPopUp, playMonsters, playGames, options, particleOnMonsterselect)

    std::vector<Ref<Node>> monstersList;
    // A position in monstersList, from 0 to MonsterCount() - 1. When the list shrinks it has to be
    // brought back into range: index 2 is valid for three monsters but not for two.
    int indexSelection = 0;
    std::string selctedGame;
    Vec3 monsertWordPosPreview{0};
    // These controls are not in the field list, so the Refs are empty until they are looked up in
    // the panels. Changing the order of a panel's children can change which control is found.
    Ref<Node> btnBack, titlesPanel;
    Ref<Node> titlesLobby, titlesMyMonsters, titlesOptins, titlesCredits, titlesTheGame, titlesTheMonster;
    Ref<Node> monsterInfo;
    Ref<Text> nameMosnter;
    Ref<engine::Slider> progresLevelMosnter;
    Ref<LocalizedText> levelMosnterTextLocalized;
    // Stays 0 until a monster's level has been stored, and level() returns it as it is.
    int currentLevel = 0;
    /// While a newcomer walks in.
    bool moveMonster = false;
    bool isLoading = false;
    bool isLeaving = false;
};

}  // namespace zibbo
