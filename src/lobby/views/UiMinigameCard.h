#pragma once

#include "engine/locale/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/views/UiLobbyView.h"

namespace zibbo {

/// One game of the selector, with its best score. A tap on any card locks them all.
class UiMinigameCard : public UiLobbyView {
public:
    using SceneHandler = std::function<void(const std::string&)>;

    void Init(int maxScore, SceneHandler onClick);
    void OnClick();
    void OnInteractable(bool interactable) { ButtonLoad()->SetInteractable(interactable); }

    std::string MiniGameName() const { return gameName->GetText(); }
    const std::string& GameSceneName() const { return gameSceneName; }
    int MaxScore() const { return bestScore; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> ButtonLoad() const { return btnLoad ? btnLoad : node->Get<Button>(); }

    Ref<LocalizedText> levelLocalizeString;
    std::string gameSceneName;
    Ref<Text> gameName;
    /// When empty, the card is its own button.
    Ref<Button> btnLoad;
    FIELDS(levelLocalizeString, gameSceneName, gameName, btnLoad)

    int bestScore = 0;
    SceneHandler onClickGame;
};

}  // namespace zibbo
