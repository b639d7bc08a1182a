/*
 * Splits the cards of the list into offered and hidden ones on creation, and fits the list's
 * height on each enable. A tap on an offered card goes through the lambda made in Offer to the one
 * handler that the owner registered.
 */
#include "lobby/views/UiMinigameSelector.h"

#include "core/GameManager.h"

namespace zibbo {

COMPONENT(UiMinigameSelector)

void UiMinigameSelector::OnCreate() {
    if (uiMinigameCards.empty()) {
        uiMinigameCards = contentParent->GetAllInChildren<UiMinigameCard>(true);
    }
    for (const Ref<UiMinigameCard>& card : uiMinigameCards) {
        if (std::ranges::count(availableGames, card->GameSceneName()) > 0) {
            Offer(card);
        } else {
            card->Disable();
        }
    }
}

void UiMinigameSelector::OnEnable() {
    // The height follows the names listed, so each name should have one card.
    ResizeParentContentAxisY(contentParent, false, static_cast<int>(availableGames.size()));
}

void UiMinigameSelector::Offer(const Ref<UiMinigameCard>& card) {
    card->Enable();
    card->Init(GameManager::GetMaxPoinInLevel(card->GameSceneName()), [this, card](const std::string& sceneName) {
        GameManager::SetTranslatedMiniGameName(card->MiniGameName());
        // Looked up at the tap, so the owner may register its handler after the cards are offered.
        if (onClickGame) {
            onClickGame(sceneName);
        }
    });
}

void UiMinigameSelector::ResizeParentContentAxisY(const Ref<Node>& parent, bool ignoreFirstTmpl, int childCount) {
    // With five children, the first a template, a count of -1 gives 5 - 1 = 4 rows.
    FitRows(*parent, (childCount < 0 ? parent->ChildCount() : childCount) - (ignoreFirstTmpl ? 1 : 0));
}

}  // namespace zibbo
