#pragma once

#include "engine/ui/Button.h"
#include "minigames/frame/LevelController.h"

namespace zibbo {

/// The first scene: asks for the language until the first game is over, and from then on goes straight to the title.
class SceneLanguageSelectLevelController : public LevelController {
public:
    void AfterLoadText() override { languagePanel->SetActive(true); }

protected:
    void OnAwake() override;
    void AfterStart() override {}

private:
    Ref<Node> canvas;
    Ref<Node> languagePanel;
    Ref<Button> btnOk;
    FIELDS_WITH(LevelController, canvas, languagePanel, btnOk)
};

}  // namespace zibbo
