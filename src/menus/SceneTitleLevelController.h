#pragma once

#include "menus/UiCreditsScreen.h"
#include "menus/UiOptionsScreenController.h"
#include "minigames/frame/LevelController.h"

namespace zibbo {

/// The title screen: Start leads to the lobby, or to the creator for a player who has no monster yet.
class SceneTitleLevelController : public LevelController {
public:
    enum class StateMenu { TITLE, OPTIONS, CREDITS };

    void AfterLoadText() override { logoPanel->SetActive(true); }

    void ToStateTitle() { Show(StateMenu::TITLE); }
    void ToStateOptions() { Show(StateMenu::OPTIONS); }
    void ToStateCredits() { Show(StateMenu::CREDITS); }
    /// Opens the options or the credits. The title is reached only by going back.
    void TransitionSate(StateMenu state);
    /// Goes one step back from `state`.
    void TransitionSateBack(StateMenu state);

protected:
    void OnAwake() override;
    void AfterStart() override;
    void OnDispose() override;

private:
    void Show(StateMenu menu);
    void OnClickBack() { TransitionSateBack(currentMenu); }
    void OnClickStart();
    void OnFaillServicesInicialicer();
    static void ToLobby();
    static void ToCreate();

    Ref<Node> logoPanel;
    Ref<Button> btnStarGame;
    Ref<UiOptionsScreenController> uiOptionsScreenController;
    Ref<UiCreditsScreen> uiCreditsScreen;
    StateMenu currentMenu = StateMenu::TITLE;
    FIELDS_WITH(LevelController, logoPanel, btnStarGame, uiOptionsScreenController, uiCreditsScreen, currentMenu)

    bool isLeaving = false;
};

}  // namespace zibbo
