#pragma once

#include "core/popups/ConfirmationPopUp.h"
#include "minigames/frame/MinigameFlowSettings.h"
#include "minigames/frame/hud/UiMinigame.h"
#include "shop/popups/UiPopUpExitMinigame.h"

namespace zibbo {

/// Keeps a run's state, sets the frame up, and hands out the second chance's rewards. It raises the first state as it
/// is created, so whatever listens comes before it in the scene, and again as it starts, after the game's parts.
class MinigameFlowManager : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> AwakeUi();
    Task<> AwakeUiPortrait() { return InstantiateEndPanel(settings.UiPanelEndGamePortrait()); }
    Task<> AwakeUiLandscape() { return InstantiateEndPanel(settings.UiPanelEndGameLandscape()); }
    Task<> InstantiateEndPanel(AssetRef<Node> panel);
    void InitPopUpExitMinigame();
    void ShowIntro();

    void OnChangeState(MinigameFlowState next);
    void QueryState(const std::function<void(MinigameFlowState)>& callBack) const { callBack(state); }
    void OnExitMinigame();
    void OnConfirmationReward();
    void ApplyReward() const;

    Ref<Node> endPanelParent;
    Ref<UiMinigame> uiMinigame;
    Ref<UiPopUpExitMinigame> uiPopUpExitMinigame;
    Ref<ConfirmationPopUp> confirmationReward;
    MinigameFlowSettings settings;
    MinigameFlowState state = MinigameFlowState::NONE;
    FIELDS(endPanelParent, uiMinigame, uiPopUpExitMinigame, confirmationReward, settings, state)

    Ref<Node> uiEndGamePanel;
};

}  // namespace zibbo
