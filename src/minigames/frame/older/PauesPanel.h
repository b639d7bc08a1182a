#pragma once

#include "core/popups/ConfirmationPopUp.h"
#include "minigames/frame/older/OptionsScreenController.h"

namespace zibbo {

/// The older minigames' pause panel: go on, instructions, options and a confirmed exit. Its owner stops time.
class PauesPanel : public Component {
public:
    PauesPanel& Init();
    PauesPanel& AddContinue(std::function<void()> callBack);
    /// Replaces any earlier one.
    PauesPanel& AddExit(std::function<void()> callBack);
    void SetActive(bool active) { node->SetActive(active); }

private:
    void OnInstruction() { instructionsPanel->SetActive(true); }
    void OnInstructionBack() { instructionsPanel->SetActive(false); }
    void OnExit() { exitPopUp->SetActive(true); }
    void OnCancelExit() { exitPopUp->SetActive(false); }

    Ref<Button> btnContinue;
    Ref<Button> btnInstructions;
    Ref<Button> btnOptions;
    Ref<Button> btnExit;
    Ref<ConfirmationPopUp> instructionsPanel;
    Ref<OptionsScreenController> optionsPanel;
    Ref<ConfirmationPopUp> exitPopUp;
    FIELDS(btnContinue, btnInstructions, btnOptions, btnExit, instructionsPanel, optionsPanel, exitPopUp)

    std::function<void()> exitCallback;
};

}  // namespace zibbo
