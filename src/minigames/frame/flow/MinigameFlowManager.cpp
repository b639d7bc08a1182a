/*
 * Leads a minigame from loading to its intro, and from a watched advert back into play. AwakeUi
 * waits for the services, builds the interface, then lets an interstitial decide when the intro
 * appears. After that the manager mostly reacts to state signals: it asks for confirmation after
 * the advert, hands out the rewards and raises a new countdown.
 */
#include "minigames/frame/flow/MinigameFlowManager.h"

#include "minigames/frame/SignalsMinigame.h"
#include "services/VantorServiceInicilicer.h"
#include "services/adverts/SignalsAd.h"

namespace zibbo {

using enum MinigameFlowState;

COMPONENT(MinigameFlowManager)

void MinigameFlowManager::OnCreate() {
    Screen::keepAwake = true;
    SignalsMinigame::_OnChangeState.Add(this, &MinigameFlowManager::OnChangeState);
    SignalsMinigame::_OnExitMinigame.Add(this, &MinigameFlowManager::OnExitMinigame);
    SignalsMinigame::_QueryState.Add(this, &MinigameFlowManager::QueryState);
    // Comes after the subscriptions, so that the manager hears the state it raises itself.
    AwakeUi();
}

void MinigameFlowManager::OnStart() {
    // The game's own parts set themselves up as they start, after the first state was raised. They hear it once more,
    // so that none of them moves, or meets a trigger, for however long the interstitial takes to be decided.
    SignalsMinigame::OnChangeState(state);
}

void MinigameFlowManager::OnDestroy() {
    Screen::keepAwake = false;
    // The end panel hangs from endPanelParent, so it is destroyed explicitly.
    Destroy(uiEndGamePanel);
}

Task<> MinigameFlowManager::AwakeUi() {
    SignalsMinigame::OnChangeState(state);
    if (!VantorServiceInicilicer::IsInitialized) {
        co_await VantorServiceInicilicer::WaitForInicialization();
    }
    // The scene can close during any wait, so life is checked again after each one.
    if (!IsAlive()) {
        co_return;
    }
    uiMinigame->Init(settings);
    InitPopUpExitMinigame();
    co_await (settings.IsPortrait() ? AwakeUiPortrait() : AwakeUiLandscape());
    if (!IsAlive()) {
        co_return;
    }
    if (VantorServiceInicilicer::IsInitialized && SignalsAd::_OnTryShowIntersitialAd.HasListeners()) {
        // The status is ignored: shown or not, the advert is followed by the intro.
        SignalsAd::OnTryShowIntersitialAd("Ad_Minigame", [self = Ref<MinigameFlowManager>(this)](AdManager::Status) {
            if (self) {
                self->ShowIntro();
            }
        });
    } else {
        // Nobody would answer the request.
        ShowIntro();
    }
    // Confirming and cancelling do the same, since the advert has already been watched.
    const auto reward = [this] { OnConfirmationReward(); };
    confirmationReward->AddOnConfirm(reward).AddOnCancel(reward).SetActive(false);
}

Task<> MinigameFlowManager::InstantiateEndPanel(AssetRef<Node> panel) {
    co_await NextFrame();
    // A panel created after OnDestroy would have nobody to destroy it.
    if (IsAlive()) {
        uiEndGamePanel = panel.Instantiate(endPanelParent);
    }
}

void MinigameFlowManager::InitPopUpExitMinigame() {
    if (uiPopUpExitMinigame) {
        uiPopUpExitMinigame->Disable();
    }
}

void MinigameFlowManager::ShowIntro() {
    SignalsMinigame::OnChangeState(INIT_WITH_TEXT);
    Screen::SetOrientation(settings.IsPortrait() ? Orientation::Portrait : Orientation::Landscape);
}

void MinigameFlowManager::OnChangeState(MinigameFlowState next) {
    state = next;
    if (state == REWARD_AFTER_AD) {
        // This raises START_COUNT_DOWN before it returns, so the state has already moved on by the
        // next test.
        ApplyReward();
    }
    if (state == POPUP_AFTER_AD) {
        confirmationReward->SetActive(true);
    }
}

void MinigameFlowManager::OnExitMinigame() {
    if (uiPopUpExitMinigame) {
        uiPopUpExitMinigame->Enable();
    }
}

void MinigameFlowManager::OnConfirmationReward() {
    SignalsMinigame::OnChangeState(REWARD_AFTER_AD);
    confirmationReward->SetActive(false);
}

// Rewards are applied in list order, and repeated types add up. Lives and points lose their
// fraction, so 1.9 gives 1, while time keeps it. The countdown comes last, so play resumes with
// everything granted.
void MinigameFlowManager::ApplyReward() const {
    for (const ADReward& reward : settings.ADRewards()) {
        switch (reward.Type()) {
            case ADRewardType::LIFE: SignalsMinigame::OnAddLife(reward.WholeAmount()); break;
            case ADRewardType::TIME: SignalsMinigame::OnAddTime(reward.Amount()); break;
            case ADRewardType::POINTS: SignalsMinigame::OnAddPoins(reward.WholeAmount()); break;
        }
    }
    SignalsMinigame::OnADReward();
    SignalsMinigame::OnChangeState(START_COUNT_DOWN);
}

}  // namespace zibbo
