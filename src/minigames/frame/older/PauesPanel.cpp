/*
 * Links the pause buttons to their sub-panels and hands continue and exit to callbacks from the
 * owner. Both Add methods and Init return the panel, so the calls can be chained.
 */
#include "minigames/frame/older/PauesPanel.h"

namespace zibbo {

COMPONENT(PauesPanel)

PauesPanel& PauesPanel::Init() {
    btnInstructions->onClick.Add(this, &PauesPanel::OnInstruction);
    instructionsPanel->AddOnConfirm([this] { OnInstructionBack(); });
    btnOptions->onClick.Add(this, [this] { optionsPanel->SetActive(true); });
    optionsPanel->AddBackCallback([this] { optionsPanel->SetActive(false); });
    btnExit->onClick.Add(this, &PauesPanel::OnExit);
    // Exit goes through the pop-up first. exitCallback is read when the player confirms, so
    // AddExit may come after Init, and with none set confirming does nothing.
    exitPopUp->AddOnCancel([this] { OnCancelExit(); }).AddOnConfirm([this] {
        if (exitCallback) {
            exitCallback();
        }
    });
    return *this;
}

PauesPanel& PauesPanel::AddContinue(std::function<void()> callBack) {
    btnContinue->onClick.Add(this, std::move(callBack));
    return *this;
}

PauesPanel& PauesPanel::AddExit(std::function<void()> callBack) {
    exitCallback = std::move(callBack);
    return *this;
}

}  // namespace zibbo
