/*
 * Decides what happens when a run can no longer go on. The triggers meet in EndCheck, which offers
 * a second chance while one is left and otherwise starts the save by raising BEFOR_END_GAME. The
 * advert, its result and the hiding of the offer then follow from state changes, which this
 * component both raises and hears.
 */
#include "minigames/frame/flow/MinigameFlowEndChecker.h"

#include "minigames/frame/SignalsMinigame.h"
#include "services/analytics/AnalitycsManager.h"

namespace zibbo {

using enum MinigameFlowState;

COMPONENT(MinigameFlowEndChecker)

void MinigameFlowEndChecker::OnCreate() {
    SignalsMinigame::_OnChangeState.Add(this, &MinigameFlowEndChecker::OnChangeState);
    SignalsMinigame::_OnLifeEmpty.Add(this, &MinigameFlowEndChecker::OnLifeEmpty);
    SignalsMinigame::_QueryHasOpportunity.Add(this, &MinigameFlowEndChecker::QueryHasOpportunity);
    if (timerMakeEndGame) {
        SignalsMinigame::_OnTimerEmpty.Add(this, &MinigameFlowEndChecker::OnTimerEmpty);
    }
    SignalsMinigame::_OnEndGame.Add(this, &MinigameFlowEndChecker::OnEndGame);
    panelEndOpportunity->SetActive(false);
    uiPopUpSecondChance->Disable();
}

void MinigameFlowEndChecker::OnChangeState(MinigameFlowState next) {
    state = next;
    if (next == BEFOR_END_GAME) {
        BeforeEndGame();
    } else if (next == AD) {
        ShowAd();
    } else if (next == POPUP_AFTER_AD) {
        // The offer makes way for the reward confirmation, which MinigameFlowManager shows in this
        // same state.
        uiPopUpSecondChance->Disable();
        panelEndOpportunity->SetActive(false);
    } else if (next == END_GAME) {
        EndGame();
    }
}

void MinigameFlowEndChecker::EndCheck() {
    // The run is already ending, so a late trigger must not start a second save.
    if (state == BEFOR_END_GAME || state == END_GAME) {
        return;
    }
    if (hasOpportunity()) {
        SignalsMinigame::OnChangeState(END_GAME_WITH_OPPORTUNITY);
        panelEndOpportunity->SetActive(true);
        ShowSecondChance();
    } else {
        SignalsMinigame::OnChangeState(BEFOR_END_GAME);
    }
    // Counted down after the raise, so a listener that queries during it still hears the answer
    // that was acted on. From 1, the first check makes the offer and leaves 0; the next one ends
    // the run.
    --numberOfOpportunities;
}

Task<> MinigameFlowEndChecker::ShowSecondChance() {
    co_await Delay(std::chrono::duration<float>(delayForPopUpSecondChance));
    // The scene may have closed, or the run moved on, during the delay.
    if (IsAlive() && state == END_GAME_WITH_OPPORTUNITY) {
        uiPopUpSecondChance->Enable();
    }
}

void MinigameFlowEndChecker::ShowAd() {
    if (AnalitycsManager::Instance) {
        AnalitycsManager::StartAdRewardedImpresion("Second_Chance");
    }
    AdManager::Instance->Show(AdManager::Type::REWARDED_VIDEO,
                              [self = Ref<MinigameFlowEndChecker>(this)](AdManager::Status status) {
                                  if (self) {
                                      self->OnAfterShowAd(status);
                                  }
                              });
}

void MinigameFlowEndChecker::OnAfterShowAd(AdManager::Status status) const {
    // A result that comes after the state has left AD is dropped. Any status but SUCCESS ends the
    // run.
    if (state == AD) {
        SignalsMinigame::OnChangeState(status == AdManager::Status::SUCCESS ? POPUP_AFTER_AD : BEFOR_END_GAME);
    }
}

}  // namespace zibbo
