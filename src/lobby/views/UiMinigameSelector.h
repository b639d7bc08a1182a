#pragma once

#include "lobby/views/UiMinigameCard.h"

namespace zibbo {

/// The list of games. Of the cards placed in it, it offers those that `availableGames` names.
class UiMinigameSelector : public UiLobbyView {
public:
    /// Replaces the one before.
    void AddListenerOnClickGame(UiMinigameCard::SceneHandler callback) { onClickGame = std::move(callback); }
    /// A negative count stands for all of the children.
    static void ResizeParentContentAxisY(const Ref<Node>& parent, bool ignoreFirstTmpl, int childCount);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Offer(const Ref<UiMinigameCard>& card);

    Ref<Node> contentParent;
    /// When empty, every card under `contentParent`.
    std::vector<Ref<UiMinigameCard>> uiMinigameCards;
    std::vector<std::string> availableGames;
    FIELDS(contentParent, uiMinigameCards, availableGames)

    UiMinigameCard::SceneHandler onClickGame;
};

}  // namespace zibbo
