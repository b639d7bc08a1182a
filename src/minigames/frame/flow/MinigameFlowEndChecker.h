/*
 * Holds the second chances left and the last state heard, on which the end of a run depends. Life,
 * timer and the game itself report through separate handlers that share one check, so they draw on
 * the same count.
 */
#pragma once

#include "minigames/frame/MinigameFlowState.h"
#include "services/adverts/AdManager.h"
#include "shop/popups/UiPopUpSecondChance.h"

namespace zibbo {

/// Turns the last life, the empty timer or the game's own word into a second chance or the end of the run.
class MinigameFlowEndChecker : public Component {
public:
    bool hasOpportunity() const { return numberOfOpportunities > 0; }

protected:
    void OnCreate() override;

private:
    void OnChangeState(MinigameFlowState next);
    void QueryHasOpportunity(const std::function<void(bool)>& action) const { action(hasOpportunity()); }
    void OnLifeEmpty() { EndCheck(); }
    void OnTimerEmpty() { EndCheck(); }
    void OnEndGame() { EndCheck(); }
    void EndCheck();
    Task<> ShowSecondChance();
    void ShowAd();
    void OnAfterShowAd(AdManager::Status status) const;
    void BeforeEndGame() { uiPopUpSecondChance->Disable(); }
    void EndGame() { panelEndOpportunity->SetActive(false); }

    Ref<Node> panelEndOpportunity;
    Ref<UiPopUpSecondChance> uiPopUpSecondChance;
    float delayForPopUpSecondChance = 1;
    // Counts second chances, not lives. It may fall below zero, which also reads as none left.
    int numberOfOpportunities = 1;
    // Read once in OnCreate; changing it later neither adds nor removes the timer's handler.
    bool timerMakeEndGame = true;
    FIELDS(panelEndOpportunity, uiPopUpSecondChance, delayForPopUpSecondChance, numberOfOpportunities, timerMakeEndGame)

    MinigameFlowState state = MinigameFlowState::NONE;
};

}  // namespace zibbo
