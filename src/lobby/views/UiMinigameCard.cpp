/*
 * Shows a game's best score and passes a tap, with the scene's name, to the handler given to Init.
 * The tap goes out first as a signal that reaches the enabled cards, so they change together.
 */
#include "lobby/views/UiMinigameCard.h"

#include "core/signals/UiSignals.h"

namespace zibbo {

COMPONENT(UiMinigameCard)

void UiMinigameCard::Init(int maxScore, SceneHandler onClick) {
    bestScore = maxScore;
    onClickGame = std::move(onClick);
    // Needs bestScore set above, since MaxScore() reads it.
    levelLocalizeString->SetArgument("MaxScore", MaxScore());
    ButtonLoad()->onClick.Add(this, &UiMinigameCard::OnClick);
}

void UiMinigameCard::OnClick() {
    // Raised before the handler, so the cards are already locked when it runs.
    UiSignals::OnInteractable(false);
    onClickGame(gameSceneName);
}

void UiMinigameCard::OnEnable() {
    UiSignals::_OnInteractable.Add(this, &UiMinigameCard::OnInteractable);
}

void UiMinigameCard::OnDisable() {
    UiSignals::_OnInteractable.RemoveAll(this);
}

}  // namespace zibbo
