/*
 * Declares a two-state menu controller on top of LevelController. Subscriptions begin in OnAwake
 * through Init and end in OnDispose, and both buttons and TransitionSate lead to the same two
 * private methods.
 */
#pragma once

#include "menus/UiOptionsScreenController.h"
#include "minigames/frame/LevelController.h"

namespace zibbo::test {

/// The least scene controller that can open the options screen.
class AudioTEST_V2 : public LevelController {
public:
    enum class StateMenu { MAIN, OPTIONS };

    void Init();
    // A state other than OPTIONS leads to the lobby.
    void TransitionSate(StateMenu state) { state == StateMenu::OPTIONS ? ToStateOptions() : ToStateLobby(); }

protected:
    void OnAwake() override { Init(); }
    void AfterStart() override {}
    void OnDispose() override;

private:
    void TransitionSateBack() { ToStateLobby(); }
    void ToStateOptions();
    void ToStateLobby();

    Ref<Button> btnOptions;
    Ref<Node> uiMain;
    Ref<UiOptionsScreenController> uiOptionsScreenController;
    StateMenu currentMenu = StateMenu::MAIN;
    // Adds these fields to those of the base class.
    FIELDS_WITH(LevelController, btnOptions, uiMain, uiOptionsScreenController, currentMenu)
};

}  // namespace zibbo::test
